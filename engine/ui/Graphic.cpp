/*
 * Supplies the default drawing and hit testing: Populate emits one item built by BaseItem from the
 * rectangle, world matrix and tinted colour, and Raycast tests the same rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::SetColor(Color c) {
    _color = c;
}

// Multiplies per channel, alpha included: alpha 0.5 under a tint of alpha 0.5 draws at 0.25.
Color Graphic::DrawColor() const {
    return Color{_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::FindCanvasOf(transform());
}

DrawItem Graphic::BaseItem() const {
    DrawItem item;
    // Without a RectTransform the item is still emitted, with DrawItem's default rectangle and
    // transform.
    if (const RectTransform* rt = rectTransform()) {
        item.rect = rt->rect();
        item.transform = rt->localToWorldMatrix();
    }
    item.color = DrawColor();
    item.sourceId = GetInstanceID();
    return item;
}

void Graphic::Populate(std::vector<DrawItem>& out) const {
    out.push_back(BaseItem());
}

bool Graphic::Raycast(Vector2 p) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(p);
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace eng
