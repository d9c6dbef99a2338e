/*
 * Derives a swipe's direction and speed from a gesture's raw positions and times.
 */
#include "game/template/input/VQSwipeInput.h"

#include <glm/geometric.hpp>

namespace cafe {

VQSwipeInput::VQSwipeInput(const VQActiveGesture& g)
    : InputId(g.InputId),
      StartPosition(g.StartPosition),
      PreviousPosition(g.PreviousPosition),
      EndPosition(g.EndPosition),
      TravelDistance(g.TravelDistance),
      SwipeDuration(g.EndTime - g.StartTime),
      SwipeSameness(g.SwipeDirectionSameness) {
    const eng::Vector2 d = g.EndPosition - g.StartPosition;
    const float length = glm::length(d);
    // Going from (0,0) to (30,40) has length 50 and direction (0.6,0.8); a near-zero length gives
    // a zero direction instead of a division by zero.
    SwipeDirection = length > 1e-5f ? d / length : eng::Vector2{0};
    // Speed uses the travelled distance, not the straight line: 60 pixels in 0.5 s give 120.
    SwipeVelocity = SwipeDuration > 0 ? float(double(TravelDistance) / SwipeDuration) : 0.f;
}

}  // namespace cafe
