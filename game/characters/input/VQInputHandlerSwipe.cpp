/*
 * Judges a swipe once, at the release: the press stores the start point and zeroes the clock,
 * touched frames add to the clock, and the release turns the travel between the two points into a
 * direction.
 */
#include "game/characters/input/VQInputHandlerSwipe.h"

#include <cmath>

#include "engine/core/Time.h"

namespace cafe {

// Worked out once: a ratio of 0.1 on a screen 1000 pixels wide asks for 100 pixels.
void VQInputHandlerSwipe::_MyAwake() { _minSwipeDistance = _minSwipeRatio * float(eng::Screen::width()); }

void VQInputHandlerSwipe::_OnMoveStart(eng::Vector3 position) {
    _swipeStart = position;
    _swipeElapsed = 0.f;
}

void VQInputHandlerSwipe::_OnMoving(float dt, bool touched, eng::Vector3, float, float) {
    if (touched) _swipeElapsed += dt;
}

VQInputHandlerSwipe::VQSwipeDirection VQInputHandlerSwipe::DirectionOf(eng::Vector3 travel, float minDistance) {
    const float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    // The zero test matters when the minimum is 0: without it no travel at all would come out as
    // Down.
    if (length <= 0.f || length < minDistance) return VQSwipeDirection::None;
    if (std::fabs(travel.x) > std::fabs(travel.y))
        return travel.x > 0.f ? VQSwipeDirection::Right : VQSwipeDirection::Left;
    return travel.y > 0.f ? VQSwipeDirection::Up : VQSwipeDirection::Down;
}

void VQInputHandlerSwipe::_OnMoveEnd(eng::Vector3 position) {
    // A limit of 0 switches the time test off.
    if (_swipeAcceptableTime > 0.f && _swipeElapsed > _swipeAcceptableTime) return;
    const VQSwipeDirection d = DirectionOf(position - _swipeStart, _minSwipeDistance);
    if (d != VQSwipeDirection::None) OnSwipe(d);
}

}  // namespace cafe
