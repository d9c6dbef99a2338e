#pragma once
// A light. The renderer uses the brightest enabled directional light for the sun and up to four
// point lights; its direction is the object's forward.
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

    // Enabled lights on active objects, in enable order.
    static std::vector<Light*> All();
    // The enabled directional light with the highest intensity; null when none.
    static Light* Sun();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    LightType _type = LightType::Directional;
    Color _color{1.f, 0.956f, 0.839f, 1.f};
    float _intensity = 1.f;
    float _range = 10.f;
};

}  // namespace eng
