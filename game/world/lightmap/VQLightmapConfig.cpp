/*
 * Checks a light-map set as a whole: one pair lacking either texture fails the entire config.
 */
#include "game/world/lightmap/VQLightmapConfig.h"

#include "engine/render/Texture2D.h"

namespace cafe {

bool VQLightmapConfig::IsValid() const {
    if (LightMapTextures.empty()) return false;
    for (const auto& pair : LightMapTextures)
        if (!pair.TextureDirection || !pair.TextureColor) return false;
    return true;
}

}  // namespace cafe
