/*
 * Turns a list of colour items into solid and blended segments, then colours each pixel of a new
 * texture from them. ApplyGradient builds the segments once, takes size and alpha from virtual
 * hooks, and passes the finished texture to the hook that shows it. _madeTexture keeps the last
 * one so that it can be destroyed later.
 */
#include "game/ui/gradient/VQTextureGradientMakerBase.h"

#include "engine/render/Texture2D.h"

namespace cafe {

std::vector<VQTextureGradientMakerBase::VQGradientInfo> VQTextureGradientMakerBase::BuildSegments(
    const std::vector<VQGradientColorItem>& c, float s) {
    std::vector<VQGradientInfo> out;
    const size_t n = c.size();
    if (n == 0) return out;
    auto solid = [&](float a, float b, eng::Color col) { out.push_back({a, b, col, col, false}); };
    auto blend = [&](float a, float b, eng::Color from, eng::Color to) {
        out.push_back({a, b, from, to, true});
    };
    const float h = s * 0.5f;
    if (s <= 0) {
        for (size_t i = 0; i < n; ++i)
            solid(c[i].offsetFrom, i + 1 < n ? c[i + 1].offsetFrom : 1.f, c[i].gradientColor);
        return out;
    }
    if (n == 1) {
        solid(0, 1, c[0].gradientColor);
        return out;
    }
    if (n == 2) {
        solid(0, c[1].offsetFrom - h, c[0].gradientColor);
        blend(c[1].offsetFrom - h, c[1].offsetFrom + h, c[0].gradientColor, c[1].gradientColor);
        solid(c[1].offsetFrom + h, 1, c[1].gradientColor);
        return out;
    }
    // A boundary between two middle items is added twice, once by each of them. The copies are
    // equal and ColorAt stops at the first, so the second has no effect.
    solid(c[0].offsetFrom, c[1].offsetFrom - h, c[0].gradientColor);
    for (size_t i = 1; i + 1 < n; ++i) {
        blend(c[i].offsetFrom - h, c[i].offsetFrom + h, c[i - 1].gradientColor, c[i].gradientColor);
        solid(c[i].offsetFrom + h, c[i + 1].offsetFrom - h, c[i].gradientColor);
        blend(c[i + 1].offsetFrom - h, c[i + 1].offsetFrom + h, c[i].gradientColor, c[i + 1].gradientColor);
    }
    solid(c[n - 1].offsetFrom + h, 1, c[n - 1].gradientColor);
    return out;
}

eng::Color VQTextureGradientMakerBase::ColorAt(const std::vector<VQGradientInfo>& segments, float p) {
    for (const VQGradientInfo& g : segments) {
        // The end is exclusive, so at a shared edge the next segment answers.
        if (!(g.endOffset > p)) continue;
        if (p < g.startOffset || p > g.endOffset) return eng::Color::White();
        if (!g.isGradient) return g.colStart;
        const float span = g.endOffset - g.startOffset;
        const float t = span > 0 ? eng::Math::Clamp01((p - g.startOffset) / span) : 1.f;
        return {
            g.colStart.r + (g.colEnd.r - g.colStart.r) * t, g.colStart.g + (g.colEnd.g - g.colStart.g) * t,
            g.colStart.b + (g.colEnd.b - g.colStart.b) * t, g.colStart.a + (g.colEnd.a - g.colStart.a) * t};
    }
    return eng::Color::White();
}

void VQTextureGradientMakerBase::ApplyGradient(const std::vector<VQGradientColorItem>& colors,
                                               VQShaderKind shaderKind, bool vertical) {
    if (colors.empty()) return;
    const auto segments = BuildSegments(colors, _spread);
    const auto [w, h] = _GetTextureSize(vertical);
    eng::Texture2D* tex = eng::Texture2D::Create(w, h, eng::TextureFormat::ARGB32, false);
    if (!tex) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Dividing by the full size keeps p below 1, at most 255/256 on a 256 strip. At
            // exactly 1 no segment ending at 1 would match and ColorAt would return white.
            const float p = eng::Math::Clamp01(vertical ? float(y) / float(h) : float(x) / float(w));
            eng::Color c = ColorAt(segments, p);
            c.a = _GetAlphaValueOfTexture(x, y);
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    _ApplyGradientTexture(tex, shaderKind);
    // The target shows the new texture now; the old one would otherwise live as long as the process.
    _ReleaseMadeTexture();
    // Stored after the release, which destroys whatever _madeTexture holds.
    _madeTexture = tex;
}

void VQTextureGradientMakerBase::_ReleaseMadeTexture() {
    if (eng::Texture2D* old = _madeTexture.Get()) eng::Object::Destroy(old);
    _madeTexture = nullptr;
}

}  // namespace cafe
