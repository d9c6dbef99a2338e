/*
 * Turns a sprite and its settings into at most one draw item, and tests hits against the sprite's
 * alpha. Populate and the alpha test in Raycast both take their area from DrawingRect, so they
 * agree on where the picture sits when its aspect is kept. NativeSize feeds both the preferred
 * size read by layout and SetNativeSize, which is why changing the sprite dirties layout.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

void Image::SetSprite(Sprite* s) {
    if (_sprite.Get() == s) return;
    _sprite = s;
    SetLayoutDirty();
}

void Image::SetFillAmount(float a) {
    if (!std::isfinite(a)) return;
    _fillAmount = Math::Clamp01(a);
}

Vector2 Image::NativeSize() const {
    const Sprite* s = sprite();
    if (!s) return Vector2{0};
    // A sprite 200 pixels wide at 50 pixels per unit gets k = 2 and reports 400 canvas units.
    const float k = 100.f / s->pixelsPerUnit();
    return Vector2{s->rect().width * k, s->rect().height * k};
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite()) rt->SetSize(NativeSize());
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const Sprite* s = sprite();
    // The height checks keep both ratios below from dividing by zero.
    if (!_preserveAspect || !s || (_type != Type::Simple && _type != Type::Filled) || s->rect().height <= 0 ||
        r.height <= 0)
        return r;
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // The relatively wider sprite keeps the full width and loses height; the pivot shares out the
    // gap. A 2:1 sprite in a 100 x 100 rect with pivot y 0.5 gets height 50 and moves by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::Populate(std::vector<DrawItem>& out) const {
    DrawItem item = BaseItem();
    item.rect = DrawingRect();
    const Sprite* s = sprite();
    if (s) {
        item.texture = s->texture();
        item.uv = s->uv();
    }
    switch (_type) {
        case Type::Simple:
        case Type::Tiled:
            item.kind = DrawItemKind::Quad;
            break;
        case Type::Sliced:
            // Without a sprite or a border, the item keeps the kind BaseItem gave it.
            if (s && s->border() != Vector4{0}) {
                item.kind = DrawItemKind::Sliced;
                const float k = 100.f / (s->pixelsPerUnit() * _ppuMultiplier);
                item.border = s->border() * k;
                item.uvBorder = s->uvBorder();
                item.fillCenter = _fillCenter;
            }
            break;
        case Type::Filled:
            // An empty fill adds no item at all.
            if (_fillAmount <= 0.f) return;
            item.kind = DrawItemKind::Filled;
            item.fillMethod = _fillMethod;
            item.fillOrigin = _fillOrigin;
            item.fillAmount = _fillAmount;
            item.fillClockwise = _fillClockwise;
            break;
    }
    out.push_back(std::move(item));
}

bool Image::Raycast(Vector2 p) const {
    if (!Graphic::Raycast(p)) return false;
    const Sprite* s = sprite();
    // A sprite without alpha data is hit over the whole area accepted by the base test.
    if (_alphaThreshold <= 0.f || !s || !s->HasAlpha()) return true;
    const RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt->ScreenPointToLocalPoint(p, local)) return false;
    const Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return false;
    // The hit becomes a 0..1 fraction of the drawn area, then a pixel offset by the sprite's own
    // rect: a quarter across a sprite at x 32, 64 wide, reads column 48.
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    const Rect sr = s->rect();
    const int px = int(std::floor(sr.x + u * sr.width)), py = int(std::floor(sr.y + v * sr.height));
    return s->GetPixelAlpha(px, py) >= _alphaThreshold;
}

}  // namespace eng
