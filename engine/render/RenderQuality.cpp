/*
 * Turns a quality level into a fixed set of render settings, and builds the light-space matrix for
 * a directional shadow map.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"

namespace eng {

// Levels outside 0 to 2 are clamped, so -1 acts as 0 and 5 as 2, the default case.
RenderQuality RenderQuality::ForLevel(int level) {
    switch (std::clamp(level, 0, 2)) {
        case 0:
            return {false, 0, 0.75f, 0, false};
        case 1:
            return {true, 0, 1.f, kMediumShadowMapSize, false};
        default:
            return {true, 4, 1.f, kShadowMapSize, true};
    }
}

RenderQuality RenderQuality::Current() {
    return ForLevel(Application::qualityLevel());
}

Matrix4 ShadowViewProjection(Vector3 cameraPosition, Vector3 cameraForward, Vector3 lightDirection,
                             float distance, int mapSize) {
    const float radius = distance * 0.5f;
    const Vector3 center = cameraPosition + Math::Normalize(cameraForward) * radius;
    Vector3 dir = Math::Normalize(lightDirection);
    if (Math::IsApproximatelyZero(dir)) dir = {0, -1, 0};
    // A near-vertical light would be almost parallel to the Y axis and leave the view no clear
    // sideways direction, so Z takes over.
    const Vector3 up = std::abs(dir.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    // Casters up to two radii behind the covered cube still throw their shadow into it.
    const float back = radius * 3.f;
    Matrix4 view = glm::lookAtLH(center - dir * back, center, up);
    // Snap the centre to whole texels in light space.
    const float texel = (2.f * radius) / float(std::max(1, mapSize));
    const Vector4 c = view * Vector4(center, 1.f);
    const float sx = std::round(c.x / texel) * texel - c.x, sy = std::round(c.y / texel) * texel - c.y;
    view = glm::translate(Matrix4(1.f), Vector3(sx, sy, 0.f)) * view;
    // With distance 40, radius is 20, the eye sits 60 behind the centre and the far plane is at
    // 80, which is 20 past the centre.
    const Matrix4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, back + radius);
    return proj * view;
}

}  // namespace eng
