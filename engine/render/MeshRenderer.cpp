/*
 * Finds the mesh through the object's mesh filter at each call, so a swapped filter mesh shows at
 * once, and turns its local bounds into a world-space box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace eng {

Bounds MeshRenderer::WorldBoundsOf(const Mesh* m, const Transform* t) {
    if (!m) return Bounds{t->position(), Vector3{0}};
    const Bounds& b = m->bounds();
    const Matrix4& w = t->localToWorldMatrix();
    const Vector3 c = Vector3(w * Vector4(b.center, 1.f));
    // Extents of the transformed box: |M| e.
    const glm::mat3 a(w);
    // Each column of the matrix is a local axis in world space; absolute values make the
    // contributions add up instead of cancelling. A quarter turn about y takes extents (1, 2, 3)
    // to (3, 2, 1). The box stays axis-aligned, so at other angles it can be looser than the mesh.
    const Vector3 e =
        glm::abs(a[0]) * b.extents.x + glm::abs(a[1]) * b.extents.y + glm::abs(a[2]) * b.extents.z;
    return Bounds{c, e};
}

Mesh* MeshRenderer::mesh() const {
    auto* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    return WorldBoundsOf(mesh(), transform());
}

}  // namespace eng
