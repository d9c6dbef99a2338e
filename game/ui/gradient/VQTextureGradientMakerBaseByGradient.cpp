/*
 * Paints a continuous colour ramp into a new texture, one Evaluate call per pixel, and gives it to
 * the subclass hook. The previous texture is destroyed after that hand-over, and the new one is
 * then kept for the next release.
 */
#include "game/ui/gradient/VQTextureGradientMakerBaseByGradient.h"

#include "engine/render/Texture2D.h"

namespace cafe {

eng::Color VQTextureGradientMakerBaseByGradient::Evaluate(const std::vector<VQGradientColorItem>& c,
                                                          float p) {
    if (c.empty()) return eng::Color::White();
    if (p <= c.front().offsetFrom) return c.front().gradientColor;
    for (size_t i = 1; i < c.size(); ++i) {
        if (p > c[i].offsetFrom) continue;
        // Here p is above the previous offset and not above this one, so t lies above 0 and
        // reaches at most 1. Items at 0.2 and 0.6 with p = 0.3 give t = 0.25.
        const float span = c[i].offsetFrom - c[i - 1].offsetFrom;
        const float t = span > 0 ? (p - c[i - 1].offsetFrom) / span : 1.f;
        const eng::Color a = c[i - 1].gradientColor, b = c[i].gradientColor;
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    return c.back().gradientColor;
}

void VQTextureGradientMakerBaseByGradient::ApplyGradient(const std::vector<VQGradientColorItem>& colors,
                                                         bool vertical) {
    if (colors.empty()) return;
    const auto [w, h] = _GetTextureSize(vertical);
    eng::Texture2D* tex = eng::Texture2D::Create(w, h, eng::TextureFormat::ARGB32, false);
    if (!tex) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            eng::Color col =
                Evaluate(colors, eng::Math::Clamp01(vertical ? float(y) / float(h) : float(x) / float(w)));
            // The hook's alpha replaces the ramp's, so the alpha of the items does not reach the
            // texture.
            col.a = _GetAlphaValueOfTexture(x, y);
            tex->SetPixel(x, y, col);
        }
    tex->Apply();
    _ApplyGradientTexture(tex);
    _ReleaseMadeTexture();
    _madeTexture = tex;
}

void VQTextureGradientMakerBaseByGradient::_ReleaseMadeTexture() {
    if (eng::Texture2D* old = _madeTexture.Get()) eng::Object::Destroy(old);
    _madeTexture = nullptr;
}

}  // namespace cafe
