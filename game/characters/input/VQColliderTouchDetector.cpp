/*
 * Polls the left mouse button each frame and reports a click on one assigned collider. A running
 * timer restarts at an accepted press, and the release compares it with the limit: 0.10 s passes,
 * 0.20 s does not. Both ends repeat the UI test and the raycast.
 */
#include "game/characters/input/VQColliderTouchDetector.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

bool VQColliderTouchDetector::_PointerOnCollider() const {
    eng::Collider* target = _touchCollider.Get();
    eng::Camera* camera = MyHelper::GetCamera();
    if (!target || !camera) return false;
    eng::RaycastHit hit;
    // The ray must hit the target itself, so another collider hit in its place refuses the
    // pointer. Trigger colliders are ignored and do not block it.
    return eng::Physics::Raycast(camera->ScreenPointToRay(eng::Input::mousePosition()), hit,
                                 eng::Physics::kInfinity, eng::LayerMask::kDefaultRaycastLayers,
                                 eng::QueryTriggerInteraction::Ignore) &&
           hit.collider() == target;
}

void VQColliderTouchDetector::Update() {
    _elapsed += eng::Time::unscaledDeltaTime();
    const eng::Vector2 pointer = eng::Input::mousePosition();
    if (eng::Input::GetMouseButtonDown(0) && !MyHelper::PointOverGui(pointer) && _PointerOnCollider()) {
        _elapsed = 0.f;
        _pressed = true;
    }
    if (eng::Input::GetMouseButtonUp(0) && _pressed && _elapsed <= _maxTimeForClick &&
        !MyHelper::PointOverGui(pointer) && _PointerOnCollider())
        OnColliderClicked(this, _touchCollider.Get());
}

}  // namespace cafe
