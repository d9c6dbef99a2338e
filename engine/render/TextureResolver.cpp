/*
 * Converts between textures and the references that UI drawing carries. RefOf makes a reference
 * from a live texture, Resolve goes the other way, and CreateSprite and TextureOf build on these
 * two.
 */
#include "engine/render/TextureResolver.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace eng {

Texture2D* TextureResolver::Resolve(const TextureRef& ref) {
    if (!ref.object.IsNull()) {
        // A stale handle, or one to another kind of object, fails the cast and falls through to
        // the path.
        if (auto* t = dynamic_cast<Texture2D*>(ObjectTable::Resolve(ref.object))) return t;
    }
    if (!ref.path.empty()) return Texture2D::Load(ref.path);
    return nullptr;
}

TextureRef TextureResolver::RefOf(const Texture2D* texture) {
    TextureRef r;
    if (!IsAlive(texture)) return r;
    r.object = texture->Handle();
    r.width = texture->width();
    r.height = texture->height();
    return r;
}

Sprite* TextureResolver::CreateSprite(Texture2D* texture, Rect rect, Vector2 pivot, float ppu,
                                      Vector4 border) {
    if (!IsAlive(texture)) return nullptr;
    Sprite* s = Sprite::Create(RefOf(texture), rect, pivot, border, ppu);
    if (!s) return nullptr;
    s->SetName(texture->name());
    const int w = texture->width(), h = texture->height();
    // The copy covers the whole texture, not just the rectangle, and is a snapshot: later SetPixel
    // calls do not reach it.
    std::vector<uint8_t> alpha(size_t(w) * size_t(h));
    const auto& px = texture->pixels();
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = px[i * 4 + 3];
    s->SetAlpha(std::move(alpha), w, h);
    return s;
}

Texture2D* TextureResolver::TextureOf(const Sprite* sprite) {
    return IsAlive(sprite) ? Resolve(sprite->texture()) : nullptr;
}

}  // namespace eng
