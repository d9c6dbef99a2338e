/*
 * Resolves the mesh reference and takes its world bounds from the helper in MeshRenderer, so the
 * bones play no part in culling.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

Mesh* SkinnedMeshRenderer::sharedMesh() const {
    return _mesh.Get();
}
void SkinnedMeshRenderer::SetSharedMesh(Mesh* m) {
    _mesh = m;
}
Bounds SkinnedMeshRenderer::bounds() const {
    return MeshRenderer::WorldBoundsOf(_mesh.Get(), transform());
}

}  // namespace eng
