#pragma once
// One pointer sample as the pointer map reads it: contact, id, position in screen pixels, and the
// optional extras a device gives (pen tilt and twist, touch radius, pressure).
#include <optional>

#include "engine/core/Math.h"

namespace cafe {

struct VQPointerInput {
    bool Contact = false;
    int InputId = 0;
    eng::Vector2 Position{0};
    std::optional<eng::Vector2> Tilt;
    std::optional<float> Pressure;
    std::optional<eng::Vector2> Radius;
    std::optional<float> Twist;
};

}  // namespace cafe
