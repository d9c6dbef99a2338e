/*
 * Replaces a UI image's sprite with one made from the painted texture, and can put the first
 * sprite and colour back. _MyAwake has to record those two before an apply, because size, alpha
 * and sprite layout are all read from the recorded sprite.
 */
#include "game/ui/gradient/VQTextureGradientMakerUIImage.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureResolver.h"

namespace cafe {

void VQTextureGradientMakerUIImage::_MyAwake() {
    if (eng::Image* img = _image.Get()) {
        _spriteOriginal = img->sprite();
        _colorOrigianl = img->color();
    }
}

std::pair<int, int> VQTextureGradientMakerUIImage::_GetTextureSize(bool /*vertical*/) const {
    const eng::Sprite* s = _spriteOriginal.Get();
    // Matching the original texture's size lets the original rect and border fit the painted
    // texture unchanged, and lets alpha be copied pixel for pixel.
    if (s && s->textureWidth() > 0 && s->textureHeight() > 0) return {s->textureWidth(), s->textureHeight()};
    return {64, 64};
}

float VQTextureGradientMakerUIImage::_GetAlphaValueOfTexture(int x, int y) const {
    const eng::Texture2D* tex = eng::TextureResolver::TextureOf(_spriteOriginal.Get());
    // With no source pixel to read, the gradient is fully opaque.
    if (!tex || x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) return 1.f;
    return tex->GetPixel(x, y).a;
}

void VQTextureGradientMakerUIImage::_ApplyGradientTexture(eng::Texture2D* texture, VQShaderKind /*kind*/) {
    eng::Image* img = _image.Get();
    if (!img) return;
    const eng::Sprite* original = _spriteOriginal.Get();
    eng::Sprite* s = original
                         ? eng::TextureResolver::CreateSprite(texture, original->rect(), original->pivot(),
                                                              original->pixelsPerUnit(), original->border())
                         : eng::TextureResolver::CreateSprite(texture, {}, {0.5f, 0.5f});
    img->SetSprite(s);
    img->SetColor(eng::Color::White());
    // The image already shows the new sprite, so the old one can go.
    if (eng::Sprite* old = _madeSprite.Get()) eng::Object::Destroy(old);
    _madeSprite = s;
}

void VQTextureGradientMakerUIImage::_RevertTexture() {
    if (eng::Image* img = _image.Get()) {
        img->SetSprite(_spriteOriginal.Get());
        img->SetColor(_colorOrigianl);
    }
    // Nothing shows the painted sprite or its texture any more.
    if (eng::Sprite* made = _madeSprite.Get()) eng::Object::Destroy(made);
    _madeSprite = nullptr;
    _ReleaseMadeTexture();
}

void VQTextureGradientMakerUIImage::OnDestroy() {
    if (eng::Sprite* made = _madeSprite.Get()) eng::Object::Destroy(made);
    _madeSprite = nullptr;
    // The base call destroys the painted texture; this override would otherwise leave it alive.
    VQTextureGradientMakerBase::OnDestroy();
}

}  // namespace cafe
