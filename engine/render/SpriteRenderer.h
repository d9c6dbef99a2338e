#pragma once
// Draws a sprite as a flat quad in the world (guide markers, cash on tables), tinted by a colour
// that tweens can drive. Size: the sprite rectangle in pixels over its pixels per unit.
#include "engine/core/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite;

class SpriteRenderer : public Renderer, public IColorTarget {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;
    RendererKind kind() const override { return RendererKind::Sprite; }

    Sprite* sprite() const;
    void SetSprite(Sprite* s) { _sprite = s; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool flipX() const { return _flipX; }
    bool flipY() const { return _flipY; }
    void SetFlip(bool x, bool y) {
        _flipX = x;
        _flipY = y;
    }
    // World-unit size of the quad before the transform's scale; (1, 1) without a sprite.
    Vector2 size() const;
    Bounds bounds() const override;

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }

private:
    ENG_DESIGNER_ACCESS;
    Ref<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
};

}  // namespace eng
