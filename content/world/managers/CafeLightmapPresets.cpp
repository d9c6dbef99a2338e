/*
 * Loads a colour and a direction map for each cafe section, pairs them in a config and hands the
 * manager plain pointers to those configs. Section order is kept from the loop to the handed-over
 * list.
 */
#include "content/world/managers/CafeLightmapPresets.h"

#include "content/world/WorldDesigner.h"
#include "content/world/city/CafeLightmapBake.h"
#include "content/world/city/CityLayout.h"
#include "engine/render/Texture2D.h"
#include "game/world/lightmap/VQLightmapConfig.h"
#include "game/world/managers/VQGameManagerLightMap.h"

namespace cafe::content {

CafeLightmapPresets::CafeLightmapPresets() = default;
// A copy (an instantiated template) loads its own maps when filled.
CafeLightmapPresets::CafeLightmapPresets(const CafeLightmapPresets& other) : eng::Component(other) {}
CafeLightmapPresets::~CafeLightmapPresets() = default;

bool CafeLightmapPresets::Fill(VQGameManagerLightMap& manager) {
    // Destroys the configs of an earlier call, so pointers taken from them are dead from here on.
    _configs.clear();
    bool complete = true;
    std::vector<VQLightmapConfig*> presets;
    for (int section = 0; section < int(city::kSectionWestX.size()); ++section) {
        // Growing the vector moves the unique_ptrs, not the configs they hold, so the pointers
        // collected in presets stay valid.
        auto& config = _configs.emplace_back(std::make_unique<VQLightmapConfig>());
        eng::Texture2D* color = eng::Texture2D::Load(city::FloorLightmapPath(section, false));
        eng::Texture2D* direction = eng::Texture2D::Load(city::FloorLightmapPath(section, true));
        for (eng::Texture2D* t : {color, direction}) {
            if (!t) continue;
            t->SetWrapMode(eng::TextureWrapMode::Clamp);
            t->SetFilterMode(eng::FilterMode::Bilinear);
        }
        // A missing map only clears the result; the section still gets its entry, which keeps
        // preset indexes equal to section indexes.
        complete = complete && color && direction;
        config->LightMapTextures.push_back({direction, color});
        presets.push_back(config.get());
    }
    WorldDesigner::SetLightMapPresets(manager, nullptr, std::move(presets));
    return complete;
}

}  // namespace cafe::content
