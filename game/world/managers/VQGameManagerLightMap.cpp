/*
 * Builds one lightmap list from the shared maps and a chosen preset, installs it in the engine and
 * then has the applier update the renderers for that preset.
 */
#include "game/world/managers/VQGameManagerLightMap.h"

#include <algorithm>

#include "engine/render/LightmapSettings.h"
#include "engine/render/Texture2D.h"
#include "game/world/lightmap/VQLightmapApplier.h"
#include "game/world/lightmap/VQLightmapConfig.h"

namespace cafe {

void VQGameManagerLightMap::_OnAwake() {
    // The presets are checked in order while they exist and are valid; nothing changes.
    for (const auto& config : _lightMapConfigs)
        if (!config || !config->IsValid()) break;
}

bool VQGameManagerLightMap::ApplyLightMap(int presetIndex, VQLightmapApplier* applier) {
    if (_lightMapConfigs.empty() || !applier) return false;
    // An index out of range picks the nearest preset: with three presets, 7 becomes 2 and -1
    // becomes 0.
    const int preset = std::clamp(presetIndex, 0, int(_lightMapConfigs.size()) - 1);
    const VQLightmapConfig* config = _lightMapConfigs[size_t(preset)].Get();
    if (!config || config->LightMapTextures.empty()) return false;
    const VQLightmapConfig* shared = _lightMapConfigCommonInFront.Get();
    std::vector<eng::LightmapData> maps;
    maps.reserve((shared ? shared->LightMapTextures.size() : 0) + config->LightMapTextures.size());
    if (shared)
        for (const auto& pair : shared->LightMapTextures)
            maps.push_back({pair.TextureDirection, pair.TextureColor});
    // The preset's maps follow the shared ones, so with two shared maps its first has index 2.
    for (const auto& pair : config->LightMapTextures)
        maps.push_back({pair.TextureDirection, pair.TextureColor});
    if (maps.empty()) return false;
    eng::LightmapSettings::SetLightmaps(std::move(maps));
    // The new maps are already installed here, so a false from the applier does not undo them.
    return applier->ApplyLightMapInRenderer(preset);
}

}  // namespace cafe
