#pragma once
// An analogue horizontal swipe -1..1 of the maximum distance; a press on any collider is no swipe.
#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerSwipeLeftRight : public VQInputHandlerBase {
public:
    eng::Callback<bool, float, float> OnSwipe;  // touched, value, frame time
    eng::Callback<bool, eng::Vector3, float> OnMoving;

    float SensitivenessX() const { return _sensitivenessX; }
    void SetSensitivenessX(float v) { _sensitivenessX = v < 0.f ? 0.1f : v; }
    float SwipeValue() const { return _swipeValue; }

protected:
    void _MyAwake() override;
    void _OnMoveStart(eng::Vector3 position) override;
    void _OnMoving(float dt, bool touched, eng::Vector3 position, float dx, float dy) override;
    void _OnMoveEnd(eng::Vector3) override { _swiping = false; }

private:
    ENG_DESIGNER_ACCESS;
    float _maxSwipeRatio = 0.5f;
    bool _accumulatePosFromPrevious = true;
    float _sensitivenessX = 1.f;
    float _maxSwipeDistance = 0.f;
    bool _swiping = false;
    float _pressX = 0.f;
    float _swipeValue = 0.f;
};

}  // namespace cafe
