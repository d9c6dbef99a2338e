#pragma once
// One raw pointer sample as a device (or a script) reports it. Positions are screen pixels with
// the origin at the bottom-left corner and y up, the same space as UI world positions.
#include <climits>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

enum class PointerKind { Mouse = 0, Pen = 1, Touch = 2 };
enum class PointerPhase { Down = 0, Move = 1, Up = 2, Cancel = 3, Scroll = 4 };

struct PointerEvent {
    PointerKind kind = PointerKind::Mouse;
    PointerPhase phase = PointerPhase::Move;
    int id = 0;              // touch: the finger id the platform gave; mouse and pen: ignored
    int button = 0;          // mouse: 0 left, 1 right, 2 middle
    Vector2 position{0};     // screen pixels, bottom-left origin
    Vector2 scrollDelta{0};  // Scroll only: wheel steps (y positive away from the user)
    float pressure = 0.f;    // 0 when the device has none
    Vector2 radius{0};       // touch contact radius in pixels
    Vector2 tilt{0};         // pen tilt
    float twist = 0.f;       // pen barrel rotation
    double time = -1.0;      // seconds; negative: stamped with the unscaled time when injected
};

// Pointer identities the engine hands out beside touch ids.
inline constexpr int kMousePointerId = -1;
inline constexpr int kPenPointerId = INT_MIN;

}  // namespace eng
