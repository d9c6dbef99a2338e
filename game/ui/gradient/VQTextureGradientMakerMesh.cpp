/*
 * Puts the painted texture into the material slot that the shader kind reads.
 */
#include "game/ui/gradient/VQTextureGradientMakerMesh.h"

#include "engine/render/Material.h"

namespace cafe {

void VQTextureGradientMakerMesh::_ApplyGradientTexture(eng::Texture2D* texture, VQShaderKind kind) {
    eng::MeshRenderer* r = _renderer.Get();
    eng::Material* m = r ? r->material() : nullptr;
    // Without a renderer or material nothing is set; kinds other than the two below also leave the
    // material as it is.
    if (!m) return;
    if (kind == VQShaderKind::ShaderToonLit) {
        m->SetMainTexture(texture);
    } else if (kind == VQShaderKind::ShaderWaterElemental) {
        m->SetColor(kWaterColor, eng::Color{0, 0, 0, 1});
        m->SetTexture(kWaterTexture, texture);
    }
}

}  // namespace cafe
