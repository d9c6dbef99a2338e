#include "engine/render/ShadowFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

ShadowFocus ShadowFocus::Of(const Matrix4& shadow, const Matrix4& viewProjection, Vector3 position,
                            Vector3 forward, float distance) {
    ShadowFocus f;
    f._shadow = shadow;
    f._eye = position;
    const Matrix4 inv = glm::inverse(viewProjection);
    const Vector3 ahead = Math::Normalize(forward);
    auto corner = [&inv](float x, float y, float z) {
        const Vector4 p = inv * Vector4(x, y, z, 1.f);
        return std::abs(p.w) > 1e-12f ? Vector3(p) / p.w : Vector3(p);
    };
    Vector3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (int i = 0; i < 4; ++i) {
        const float x = i & 1 ? 1.f : -1.f, y = i & 2 ? 1.f : -1.f;
        const Vector3 nearP = corner(x, y, -1.f), farP = corner(x, y, 1.f);
        // Along the corner's edge only as far as the shadows reach.
        const float dn = glm::dot(nearP - position, ahead), df = glm::dot(farP - position, ahead);
        const float t = df - dn > 1e-6f ? std::clamp((distance - dn) / (df - dn), 0.f, 1.f) : 1.f;
        for (const Vector3 p : {nearP, nearP + (farP - nearP) * t}) {
            const Vector3 s = Vector3(shadow * Vector4(p, 1.f));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
    }
    if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) return f;  // a broken view sees it all
    f._min = glm::clamp(lo, Vector3{-1.f}, Vector3{1.f});
    f._max = glm::clamp(hi, Vector3{-1.f}, Vector3{1.f});
    return f;
}

bool ShadowFocus::Touches(const Bounds& b) const {
    const float across = 2.f * glm::length(b.extents);
    if (across < kMinCasterAngle * Math::Distance(b.center, _eye)) return false;
    // The shadow box is an affine map, so the bounds' half-width on each clip axis is exact.
    const Vector4 c = _shadow * Vector4(b.center, 1.f);
    for (int row = 0; row < 3; ++row) {
        const float half = std::abs(_shadow[0][row]) * b.extents.x + std::abs(_shadow[1][row]) * b.extents.y +
                           std::abs(_shadow[2][row]) * b.extents.z;
        const float lo = c[row] - half, hi = c[row] + half;
        // Across the light (x, y) it must overlap the view; along it (z) it must start before the
        // farthest surface in view and end after the map's near plane.
        const float viewLo = row < 2 ? _min[row] : -1.f;
        if (hi < viewLo || lo > _max[row]) return false;
    }
    return true;
}

}  // namespace eng
