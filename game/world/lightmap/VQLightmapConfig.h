#pragma once
// A designer-edited set of baked light maps: direction and colour texture pairs.
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Texture2D;
}

namespace cafe {

class VQLightmapConfig : public eng::Object {
public:
    struct VQLightMapTexture {
        eng::Ref<eng::Texture2D> TextureDirection;
        eng::Ref<eng::Texture2D> TextureColor;
    };

    // Non-empty and every pair has both textures.
    bool IsValid() const;

    std::vector<VQLightMapTexture> LightMapTextures;
};

}  // namespace cafe
