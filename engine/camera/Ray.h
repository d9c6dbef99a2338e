#pragma once
// A half-line in world space: camera picking hands these to the physics queries.
#include "engine/core/Math.h"

namespace eng {

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  // unit length, or zero when built from a zero vector

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(Math::Normalize(direction_)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
