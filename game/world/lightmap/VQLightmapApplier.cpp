/*
 * Points renderers at their baked light maps for a preset, and fills the scene list that those
 * indices refer to. The renderer half asks each setter for its values; the scene half builds a new
 * list from a config.
 */
#include "game/world/lightmap/VQLightmapApplier.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/world/lightmap/VQLightMapSetter.h"
#include "game/world/lightmap/VQLightmapConfig.h"

namespace cafe {

bool VQLightmapApplier::ApplyLightMapInRenderer(int presetIndex) {
    // Inactive children keep what they have.
    std::vector<eng::Renderer*> renderers = gameObject()->GetComponentsInChildren<eng::Renderer>(false);
    if (renderers.empty()) return false;
    for (eng::Renderer* r : renderers) {
        if (!eng::IsAlive(r)) continue;
        VQLightMapSetter* setter = r->GetComponent<VQLightMapSetter>();
        if (!setter) continue;
        // A setter without this preset gives -1 and a zero vector, so the renderer loses its light
        // map instead of keeping the previous preset's.
        r->SetLightmapIndex(setter->GetLightMapIndex(presetIndex));
        r->SetLightmapScaleOffset(setter->GetLightMapScaleOffset(presetIndex));
    }
    return true;
}

void VQLightmapApplier::_ApplyLightMapInScene(const VQLightmapConfig* config) {
    if (!config || config->LightMapTextures.empty()) return;
    std::vector<eng::LightmapData> maps(config->LightMapTextures.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        const auto& pair = config->LightMapTextures[i];
        // Skipped pairs keep their slot, so the indices of later maps do not shift.
        if (pair.TextureDirection && pair.TextureColor) maps[i] = {pair.TextureDirection, pair.TextureColor};
    }
    eng::LightmapSettings::SetLightmaps(std::move(maps));
}

}  // namespace cafe
