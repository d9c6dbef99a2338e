/*
 * Each update polls the left mouse button and turns a timely press and release over colliders into
 * OnClicked. The press keeps only a flag and a start time; the collider passed on is looked up
 * again at release. Nothing is polled while the handler is disabled or has no callback.
 */
#include "game/characters/input/VQInputHandlerClick.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

eng::Collider* VQInputHandlerClick::_ColliderUnderPointer() const {
    eng::Camera* camera = MyHelper::GetCamera();
    if (!camera) return nullptr;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit, eng::Physics::kInfinity,
                               eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore))
        return nullptr;
    eng::Collider* c = hit.collider();
    // With a check collider set, a hit on anything else counts as no hit; without one, any
    // collider will do.
    if (eng::Collider* check = _checkCollider.Get(); check && c != check) return nullptr;
    return c;
}

void VQInputHandlerClick::_MyUpdate() {
    if (!_enabled || !OnClicked) return;
    if (eng::Input::GetMouseButtonDown(0) && _ColliderUnderPointer()) {
        _clickStarted = true;
        _clickStartTime = eng::Time::time();
    }
    if (eng::Input::GetMouseButtonUp(0)) {
        if (_clickStarted && eng::Time::time() - _clickStartTime <= _clickTimeThreshold)
            if (eng::Collider* c = _ColliderUnderPointer()) OnClicked(c);
        // Each release ends the attempt, clicked or not, so the next click needs a new press.
        _clickStarted = false;
    }
}

}  // namespace cafe
