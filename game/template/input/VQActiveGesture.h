#pragma once
// One pointer followed from press to release: where and when it started and ended, how far it
// travelled and how steadily it kept one direction.
#include "engine/core/Math.h"

namespace cafe {

class VQActiveGesture {
public:
    VQActiveGesture(int inputId, eng::Vector2 startPosition, double startTime);

    // A new sample; a sample on the end point only moves the end time.
    void SubmitPoint(eng::Vector2 position, double time);

    int InputId;
    double StartTime;
    double EndTime;
    eng::Vector2 StartPosition;
    eng::Vector2 PreviousPosition{0};
    eng::Vector2 EndPosition;
    int Samples = 1;
    float SwipeDirectionSameness = 1;
    float TravelDistance = 0;
    eng::Vector2 accumulatedNormalized{0};
};

}  // namespace cafe
