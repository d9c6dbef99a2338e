/*
 * Derives a sprite's world size and culling box from its pixel rectangle.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace eng {

Sprite* SpriteRenderer::sprite() const {
    return _sprite.Get();
}

Vector2 SpriteRenderer::size() const {
    const Sprite* s = _sprite.Get();
    if (!s || s->rect().width <= 0 || s->rect().height <= 0) return {1, 1};
    // 200 by 100 pixels at 100 per unit give 2 by 1.
    return {s->rect().width / s->pixelsPerUnit(), s->rect().height / s->pixelsPerUnit()};
}

Bounds SpriteRenderer::bounds() const {
    const Vector2 sz = size() * 0.5f;
    const Vector3 s = transform()->lossyScale();
    // abs keeps the extents positive when a negative scale mirrors the sprite.
    return Bounds{transform()->position(), glm::abs(Vector3{sz.x * s.x, sz.y * s.y, 0.01f})};
}

}  // namespace eng
