#pragma once
// A four-way swipe: at the release, a travel long enough (and quick enough, when limited) is
// reported as left, right, up or down by its larger axis; equal travel counts as vertical.
#include <cstdint>

#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerSwipe : public VQInputHandlerBase {
public:
    enum class VQSwipeDirection : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
    enum class VQSwipeType : int32_t { ByUpdateFrame = 0, ValueFromTouch = 1, ValueFromTouchAccumulate = 2 };

    eng::Callback<VQSwipeDirection> OnSwipe;

    float Sensitiveness() const { return _sensitiveness; }
    void SetSensitiveness(float v) { _sensitiveness = v < 0.f ? 0.f : v; }
    // The direction of a travel, or None when it is shorter than `minDistance` or zero.
    static VQSwipeDirection DirectionOf(eng::Vector3 travel, float minDistance);

protected:
    void _MyAwake() override;
    void _OnMoveStart(eng::Vector3 position) override;
    void _OnMoving(float dt, bool touched, eng::Vector3 position, float dx, float dy) override;
    void _OnMoveEnd(eng::Vector3 position) override;

private:
    ENG_DESIGNER_ACCESS;
    float _minSwipeRatio = 0.1f;
    float _swipeAcceptableTime = 0.f;
    float _sensitiveness = 1.f;
    float _minSwipeDistance = 0.f;
    eng::Vector3 _swipeStart{0};
    float _swipeElapsed = 0.f;
};

}  // namespace cafe
