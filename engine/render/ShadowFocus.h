#pragma once
// The part of the sun's shadow map a camera can see: the light-space box around the camera's view
// out to the shadow distance. A caster whose light-space box misses it, or lies wholly beyond
// the farthest surface in view, throws no shadow anyone sees and is not drawn into the map; nor is
// one so small for its distance from the camera that its shadow would be a few pixels.
#include "engine/core/Math.h"

namespace eng {

class ShadowFocus {
public:
    // `shadow`: the sun's view-projection (ShadowViewProjection); `viewProjection`, `position`
    // and `forward`: the camera's; `distance`: how far ahead shadows are drawn.
    static ShadowFocus Of(const Matrix4& shadow, const Matrix4& viewProjection, Vector3 position,
                          Vector3 forward, float distance);

    // Casters narrower than this, in radians as seen from the camera, are left out.
    static constexpr float kMinCasterAngle = 0.015f;

    // True when a caster with world `bounds` can darken something in view.
    bool Touches(const Bounds& bounds) const;

    Vector3 min() const { return _min; }
    Vector3 max() const { return _max; }

private:
    Matrix4 _shadow{1};
    Vector3 _eye{0};
    Vector3 _min{-1}, _max{1};  // light clip space of the view, clamped to the map's box
};

}  // namespace eng
