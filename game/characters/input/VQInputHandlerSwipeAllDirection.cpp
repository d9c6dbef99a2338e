/*
 * Turns pointer movement into a two-axis value by one of three rules and hands it to OnSwipe on
 * each move call. The press stores both reference points, the maximum distance set at awake scales
 * pixels down, and the result is clamped per axis before it is stored and sent.
 */
#include "game/characters/input/VQInputHandlerSwipeAllDirection.h"

#include "engine/core/Time.h"

namespace cafe {

void VQInputHandlerSwipeAllDirection::_MyAwake() {
    _maxSwipeDistance = _maxSwipeRatio * float(eng::Screen::width());
}

void VQInputHandlerSwipeAllDirection::_OnMoveStart(eng::Vector3 position) {
    _pressPoint = position;
    _previousPoint = position;
}

void VQInputHandlerSwipeAllDirection::_OnMoving(float dt, bool touched, eng::Vector3 position, float dx,
                                                float dy) {
    OnMoving(dt, touched, position, dx, dy);
    if (OnSwipe) {
        if (touched) {
            eng::Vector2 v{0};
            if (_maxSwipeDistance > 0.f) {
                // With a maximum of 500 pixels and a sensitivity of 1, a travel of 50 pixels gives
                // 0.1.
                const float k = _sensitiveness / _maxSwipeDistance;
                switch (_swipeValueType) {
                    case VQSwipeType::ByUpdateFrame:
                        v = eng::Vector2{position.x - _previousPoint.x, position.y - _previousPoint.y} * k;
                        break;
                    case VQSwipeType::ValueFromTouch:
                        v = eng::Vector2{position.x - _pressPoint.x, position.y - _pressPoint.y} * k;
                        break;
                    case VQSwipeType::ValueFromTouchAccumulate: v = _swipeValue + eng::Vector2{dx, dy} * k; break;
                }
            } else if (_swipeValueType == VQSwipeType::ValueFromTouchAccumulate) {
                v = _swipeValue;
            }
            // The clamped value is what accumulation goes on from, so moving back after an
            // overshoot takes effect at once.
            _swipeValue = {eng::Math::Clamp(v.x, -1.f, 1.f), eng::Math::Clamp(v.y, -1.f, 1.f)};
        } else if (_swipeValueType != VQSwipeType::ValueFromTouchAccumulate) {
            // Letting go returns the value to zero, except when accumulating, where it stays until
            // Initialize.
            _swipeValue = eng::Vector2{0};
        }
        OnSwipe(touched, _swipeValue.x, _swipeValue.y, dt);
    }
    _previousPoint = position;
}

}  // namespace cafe
