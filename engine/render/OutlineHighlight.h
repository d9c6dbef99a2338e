#pragma once
// The highlight drawn around an object's renderers (the object and its children) while the
// component is enabled: a coloured silhouette grown by `width` pixels, drawn over the scene.
// Switching it records OutlineShown / OutlineHidden for headless checks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class OutlineHighlight : public Component {
public:
    static constexpr Color kDefaultColor{0.f, 1.f, 0.f, 1.f};

    OutlineHighlight() = default;
    OutlineHighlight(const OutlineHighlight&) = default;

    Color outlineColor() const { return _color; }
    void SetOutlineColor(Color c) { _color = c; }
    float outlineWidth() const { return _width; }
    void SetOutlineWidth(float w) { _width = w < 0.f ? 0.f : w; }

    // Enabled outlines on active objects.
    static std::vector<OutlineHighlight*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    Color _color = kDefaultColor;
    float _width = 3.f;
};

}  // namespace eng
