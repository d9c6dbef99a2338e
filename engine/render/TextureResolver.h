#pragma once
// Turns the UI's texture references into textures: a live run-time texture handle wins, else the
// image asset path is loaded (cached); null for "no texture" (draw plain white).
#include "engine/ui/DrawList.h"

namespace eng {

class Texture2D;
class Sprite;

class TextureResolver {
public:
    static Texture2D* Resolve(const TextureRef& ref);
    // A reference to a run-time texture, sized from it.
    static TextureRef RefOf(const Texture2D* texture);
    // A sprite over part of a texture (REN-11 style: rectangle, pivot, pixels per unit, border,
    // full-rectangle mesh) with an alpha copy for pixel reads. Null without a live texture.
    static Sprite* CreateSprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.f,
                                Vector4 border = Vector4{0});
    // The texture a sprite shows; null when it has none.
    static Texture2D* TextureOf(const Sprite* sprite);
};

}  // namespace eng
