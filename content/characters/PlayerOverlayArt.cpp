#include "content/characters/PlayerOverlayArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace cafe::content {
namespace {

// Coverage of a pixel by an annulus of radii [inner, outer], with a one-pixel soft edge.
float Ring(float d, float inner, float outer) {
    const float in = std::clamp(d - inner + 0.5f, 0.f, 1.f);
    const float out = std::clamp(outer - d + 0.5f, 0.f, 1.f);
    return std::min(in, out);
}

eng::Sprite* Draw(int size, const std::function<float(float x, float y, float r)>& alphaAt) {
    eng::Texture2D* tex = eng::Texture2D::Create(size, size);
    if (!tex) return nullptr;
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x - c, dy = y - c;
            const float a = std::clamp(alphaAt(dx, dy, std::sqrt(dx * dx + dy * dy)), 0.f, 1.f);
            tex->SetPixel(x, y, eng::Color{1, 1, 1, a});
        }
    tex->Apply();
    eng::TextureRef ref;
    ref.object = tex->Handle();
    ref.width = size;
    ref.height = size;
    return eng::Sprite::Create(ref);
}

PlayerOverlayArt Build() {
    PlayerOverlayArt art;
    // A light disc with a stronger rim, so the stick reads on bright and dark floors.
    art.stickRing = Draw(128, [](float, float, float r) { return 0.25f * Ring(r, 0, 60) + 0.6f * Ring(r, 56, 62); });
    art.stickKnob = Draw(64, [](float, float, float r) { return Ring(r, 0, 30); });
    // A dot in an open ring: the gaps keep what is aimed at visible.
    art.crosshair = Draw(64, [](float x, float y, float r) {
        const bool gap = std::fabs(x) < 4.f || std::fabs(y) < 4.f;
        return std::max(Ring(r, 0, 3.5f), gap ? 0.f : Ring(r, 20, 24));
    });
    art.holdRing = Draw(128, [](float, float, float r) { return Ring(r, 48, 60); });
    return art;
}

}  // namespace

PlayerOverlayArt GetPlayerOverlayArt() {
    static eng::Ref<eng::Sprite> stickRing, stickKnob, crosshair, holdRing;
    // Drawn again when an engine context was reset and took the images with it.
    if (!stickRing || !stickKnob || !crosshair || !holdRing) {
        const PlayerOverlayArt art = Build();
        stickRing = art.stickRing;
        stickKnob = art.stickKnob;
        crosshair = art.crosshair;
        holdRing = art.holdRing;
    }
    return {stickRing.Get(), stickKnob.Get(), crosshair.Get(), holdRing.Get()};
}

}  // namespace cafe::content
