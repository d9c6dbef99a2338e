#pragma once
// The scene's light-map list. Renderers point into it with their light-map index; the list is
// replaced whole when a preset is applied. Missing textures are allowed (that entry lights
// nothing).
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Texture2D;

struct LightmapData {
    Ref<Texture2D> lightmapDir;
    Ref<Texture2D> lightmapColor;
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> maps);
    static void Clear() { SetLightmaps({}); }
};

}  // namespace eng
