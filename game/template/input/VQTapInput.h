#pragma once
// What a gesture looks like as a tap: where it went down and up, how long it took and how far it
// drifted.
#include "engine/core/Math.h"
#include "game/template/input/VQActiveGesture.h"

namespace cafe {

struct VQTapInput {
    eng::Vector2 PressPosition{0};
    eng::Vector2 ReleasePosition{0};
    double TapDuration = 0;
    float TapDrift = 0;
    double TimeStamp = 0;

    VQTapInput() = default;
    explicit VQTapInput(const VQActiveGesture& g)
        : PressPosition(g.StartPosition),
          ReleasePosition(g.EndPosition),
          TapDuration(g.EndTime - g.StartTime),
          TapDrift(g.TravelDistance),
          TimeStamp(g.EndTime) {}
};

}  // namespace cafe
