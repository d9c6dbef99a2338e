#pragma once
// What a gesture looks like as a swipe: its positions, direction, speed, length and duration.
#include "engine/core/Math.h"
#include "game/template/input/VQActiveGesture.h"

namespace cafe {

struct VQSwipeInput {
    int InputId = 0;
    eng::Vector2 StartPosition{0};
    eng::Vector2 PreviousPosition{0};
    eng::Vector2 EndPosition{0};
    eng::Vector2 SwipeDirection{0};
    float SwipeVelocity = 0;  // pixels per second
    float TravelDistance = 0;
    double SwipeDuration = 0;
    float SwipeSameness = 0;

    VQSwipeInput() = default;
    explicit VQSwipeInput(const VQActiveGesture& gesture);
};

}  // namespace cafe
