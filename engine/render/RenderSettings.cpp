/*
 * Holds the scene lighting values and the light maps in one process-wide holder. Each accessor of
 * RenderSettings and LightmapSettings goes through H(), which restores the defaults when the
 * engine context that last filled the holder is gone.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderLog.h"

namespace eng {
namespace {

struct Settings {
    Color ambient{0.212f, 0.227f, 0.259f, 1.f};
    float ambientIntensity = 1.f;
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    float fogDensity = 0.01f;
    std::vector<LightmapData> lightmaps;
};

// Settings belong to an engine context; a hook token tells when the context changed.
struct Holder {
    Settings s;
    std::weak_ptr<int> token;
};
Holder& H() {
    static auto* h = new Holder;
    // The hook's lambda shares ownership of the token, so the token expires once the engine drops
    // that lambda. With no engine running, the old values stay readable and writable.
    if (h->token.expired() && Engine::HasInstance()) {
        auto t = std::make_shared<int>(0);
        h->token = t;
        h->s = Settings{};
        Engine::Instance().AddHook(Phase::EndOfFrame, 1 << 30, [t] { (void)t; });
    }
    return *h;
}

}  // namespace

Color RenderSettings::ambientSkyColor() {
    return H().s.ambient;
}
void RenderSettings::SetAmbientSkyColor(Color c) {
    H().s.ambient = c;
}
float RenderSettings::ambientIntensity() {
    return H().s.ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float v) {
    // NaN and infinities fall back to the default of 1; negative values become 0.
    H().s.ambientIntensity = std::isfinite(v) ? std::max(0.f, v) : 1.f;
}
Material* RenderSettings::skybox() {
    return H().s.skybox.Get();
}
void RenderSettings::SetSkybox(Material* m) {
    H().s.skybox = m;
}
bool RenderSettings::fog() {
    return H().s.fog;
}
void RenderSettings::SetFog(bool on) {
    H().s.fog = on;
}
Color RenderSettings::fogColor() {
    return H().s.fogColor;
}
void RenderSettings::SetFogColor(Color c) {
    H().s.fogColor = c;
}
float RenderSettings::fogDensity() {
    return H().s.fogDensity;
}
void RenderSettings::SetFogDensity(float d) {
    // NaN becomes 0 as well: its comparison fails and std::max returns the first argument.
    H().s.fogDensity = std::max(0.f, d);
}
void RenderSettings::Reset() {
    // Clears the light maps too, since they live in the same struct.
    H().s = Settings{};
}

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return H().s.lightmaps;
}
void LightmapSettings::SetLightmaps(std::vector<LightmapData> maps) {
    if (RenderLog::recording())
        RenderLog::Record(RenderLog::Kind::LightmapsSet, 0, "", {float(maps.size()), 0, 0, 0});
    // Moved only after the log has read the size.
    H().s.lightmaps = std::move(maps);
}

}  // namespace eng
