#pragma once
// Puts a painted gradient on a mesh renderer's own material, by shader kind.
#include "engine/render/MeshRenderer.h"
#include "game/ui/gradient/VQTextureGradientMakerBase.h"

namespace cafe {

class VQTextureGradientMakerMesh : public VQTextureGradientMakerBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr const char* kWaterColor = "Color_b5047fd8cf8b46c8a3233606cd9b4ae9";
    static constexpr const char* kWaterTexture = "Texture2D_3bf6694835d8428daa0dc9d075d35a4e";

protected:
    void _ApplyGradientTexture(eng::Texture2D* texture, VQShaderKind kind) override;

private:
    eng::Ref<eng::MeshRenderer> _renderer;
};

}  // namespace cafe
