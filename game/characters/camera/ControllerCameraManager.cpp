/*
 * Switches cameras by swapping priorities, and sets the brain's blend before the new camera is
 * raised, so the blend is in place when that camera takes over.
 */
#include "game/characters/camera/ControllerCameraManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void ControllerCameraManager::_FindBrain() {
    if (_brain) return;
    eng::Camera* main = MyHelper::GetCamera();
    if (!main) return;
    _brain = main->gameObject()->GetComponent<eng::CameraBrain>();
    // Read only while nothing is saved, so a later override is not mistaken for the default.
    if (_brain && !_defaultBrainDefinition) _defaultBrainDefinition = _brain->defaultBlend();
}

void ControllerCameraManager::ActivateNewCamera(eng::VirtualCamera* camera, bool overrideDefaultBlend,
                                                BlendStyle blendStyle, float duration) {
    // Lowered first, so activating the current camera again ends at 20 and not at 10.
    if (eng::VirtualCamera* previous = _currentActiveCamera.Get()) previous->SetPriority(_camPriorityLow);
    if (!eng::IsAlive(camera)) return;
    _FindBrain();
    if (eng::CameraBrain* brain = _brain.Get()) {
        if (overrideDefaultBlend)
            brain->SetDefaultBlend({blendStyle, duration});
        else if (_defaultBrainDefinition)
            brain->SetDefaultBlend(*_defaultBrainDefinition);
    }
    _currentActiveCamera = camera;
    camera->SetPriority(_camPriorityHigh);
}

}  // namespace cafe
