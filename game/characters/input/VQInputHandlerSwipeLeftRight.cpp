/*
 * Turns horizontal movement into one value for OnSwipe, either by adding each step to the last
 * value or by measuring from the press point. The press decides whether the whole gesture counts,
 * through _swiping, which the end of the move clears again.
 */
#include "game/characters/input/VQInputHandlerSwipeLeftRight.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/MyHelper.h"

namespace cafe {

void VQInputHandlerSwipeLeftRight::_MyAwake() {
    _maxSwipeDistance = _maxSwipeRatio * float(eng::Screen::width());
}

void VQInputHandlerSwipeLeftRight::_OnMoveStart(eng::Vector3 position) {
    // The early return leaves _swiping off. Triggers are ignored and so do not stop a swipe, and
    // without a camera any press starts one.
    if (eng::Camera* camera = MyHelper::GetCamera()) {
        eng::RaycastHit hit;
        if (eng::Physics::Raycast(camera->ScreenPointToRay(position), hit, eng::Physics::kInfinity,
                                  eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Ignore))
            return;
    }
    _pressX = position.x;
    _swiping = true;
}

void VQInputHandlerSwipeLeftRight::_OnMoving(float dt, bool touched, eng::Vector3 position, float dx, float) {
    OnMoving(touched && _swiping, position, dx);
    if (!OnSwipe || !_swiping) return;
    if (touched) {
        float v = _swipeValue;
        if (_maxSwipeDistance > 0.f)
            v = _accumulatePosFromPrevious ? _swipeValue + _sensitivenessX * dx / _maxSwipeDistance
                                           : (position.x - _pressX) / _maxSwipeDistance;
        // With a maximum of 500 pixels, a step of 50 at sensitivity 1 takes an accumulated 0.95 to
        // 1.05, which is stored as 1.
        _swipeValue = eng::Math::Clamp(v, -1.f, 1.f);
    } else if (!_accumulatePosFromPrevious) {
        _swipeValue = 0.f;
    }
    OnSwipe(touched, _swipeValue, dt);
}

}  // namespace cafe
