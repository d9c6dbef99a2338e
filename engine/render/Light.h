#pragma once
// A light. The renderer uses the brightest enabled directional light for the sun and, per
// renderer, up to four point or spot lights whose range reaches it; its direction is the
// object's forward.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type() const { return _type; }
    void SetType(LightType t) { _type = t; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float i) { _intensity = i < 0.f ? 0.f : i; }
    float range() const { return _range; }
    void SetRange(float r) { _range = r < 0.f ? 0.f : r; }
    // Full cone angle of a spot light in degrees (1..179).
    float spotAngle() const { return _spotAngle; }
    void SetSpotAngle(float a) { _spotAngle = a < 1.f ? 1.f : a > 179.f ? 179.f : a; }

    // Light at `distance` from a point or spot light: 1 at the light, 0 at its range and beyond.
    static float RangeFalloff(float distance, float range);

    // Enabled lights on active objects, in enable order.
    static std::vector<Light*> All();
    // The enabled directional light with the highest intensity; null when none.
    static Light* Sun();
    // Up to `max` of `candidates` (the renderer keeps the frame's enabled point and spot lights
    // in one list) whose range touches `bounds`, brightest first, into `out` (reused, so a frame
    // allocates nothing); lights of equal intensity nearest `viewer` first: a floor wider than
    // the lamps' reach is lit by the lamps over the part the camera sees.
    static void Affecting(const Bounds& bounds, const std::vector<Light*>& candidates, Vector3 viewer,
                          std::vector<Light*>& out, size_t max = kMaxLocalLights);

    static constexpr size_t kMaxLocalLights = 4;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    LightType _type = LightType::Directional;
    Color _color{1.f, 0.956f, 0.839f, 1.f};
    float _intensity = 1.f;
    float _range = 10.f;
    float _spotAngle = 30.f;
};

}  // namespace eng
