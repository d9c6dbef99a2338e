#pragma once
// A finger as the finger service reports it: one per touch, and one for the left mouse button
// and one for the pen tip, so desktop clicks act as touches.
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace eng {

struct Finger {
    int index = 0;  // the touch id; kMousePointerId for the mouse, kPenPointerId for the pen
    PointerKind kind = PointerKind::Touch;
    Vector2 screenPosition{0};       // current, screen pixels
    Vector2 lastScreenPosition{0};   // at the previous event of this finger
    Vector2 startScreenPosition{0};  // where it went down
    double pressTime = 0.0;          // unscaled seconds when it went down
    double time = 0.0;               // unscaled seconds of this event
    bool isDown = false;             // false in the up event
    float pressure = 0.f;

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    double Age() const { return time - pressTime; }
};

}  // namespace eng
