/*
 * Accumulates one pointer's samples into end point, travelled distance and a steadiness score,
 * updated on each real movement.
 */
#include "game/template/input/VQActiveGesture.h"

#include <glm/geometric.hpp>

namespace cafe {

VQActiveGesture::VQActiveGesture(int inputId, eng::Vector2 startPosition, double startTime)
    : InputId(inputId),
      StartTime(startTime),
      EndTime(startTime),
      StartPosition(startPosition),
      EndPosition(startPosition) {}

void VQActiveGesture::SubmitPoint(eng::Vector2 position, double time) {
    EndTime = time;
    const eng::Vector2 step = position - EndPosition;
    const float d = glm::length(step);
    // Leaving here also keeps the division by d below away from zero.
    if (eng::Math::IsApproximatelyZero(d)) return;
    ++Samples;
    const eng::Vector2 fromStart = position - StartPosition;
    const float fromStartLength = glm::length(fromStart);
    const eng::Vector2 direction = fromStartLength > 1e-5f ? fromStart / fromStartLength : eng::Vector2{0};
    accumulatedNormalized += step / d;
    PreviousPosition = EndPosition;
    EndPosition = position;
    // Averages the unit steps and projects them on the line from the start. Samples begins at 1,
    // so the divisor is the number of moves. From (0,0) via (1,0) to (1,1) the average is
    // (0.5,0.5) and the score about 0.71; a straight path scores 1.
    SwipeDirectionSameness = glm::dot(direction, accumulatedNormalized / float(Samples - 1));
    TravelDistance += d;
}

}  // namespace cafe
