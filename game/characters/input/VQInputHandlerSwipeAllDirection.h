#pragma once
// An analogue swipe in two axes, each -1..1 of the maximum distance: per frame, from the press
// point, or accumulated.
#include <cstdint>

#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerSwipeAllDirection : public VQInputHandlerBase {
public:
    enum class VQSwipeType : int32_t { ByUpdateFrame = 0, ValueFromTouch = 1, ValueFromTouchAccumulate = 2 };

    eng::Callback<bool, float, float, float> OnSwipe;  // touched, x, y, frame time
    eng::Callback<float, bool, eng::Vector3, float, float> OnMoving;

    float Sensitiveness() const { return _sensitiveness; }
    void SetSensitiveness(float v) { _sensitiveness = v < 0.f ? 0.f : v; }
    void Initialize() override { _swipeValue = eng::Vector2{0}; }
    eng::Vector2 SwipeValue() const { return _swipeValue; }

protected:
    void _MyAwake() override;
    void _OnMoveStart(eng::Vector3 position) override;
    void _OnMoving(float dt, bool touched, eng::Vector3 position, float dx, float dy) override;

private:
    ENG_DESIGNER_ACCESS;
    float _maxSwipeRatio = 0.5f;
    VQSwipeType _swipeValueType = VQSwipeType::ByUpdateFrame;
    float _sensitiveness = 1.f;
    float _maxSwipeDistance = 0.f;
    eng::Vector3 _pressPoint{0};
    eng::Vector3 _previousPoint{0};
    eng::Vector2 _swipeValue{0};
};

}  // namespace cafe
