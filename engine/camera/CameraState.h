#pragma once
// What a virtual camera asks of the real one: a pose and a lens.
#include "engine/core/Math.h"

namespace eng {

struct CameraState {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60.f;
    float orthographicSize = 5.f;

    // Position and lens lerped, rotation slerped; t in 0..1.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace eng
