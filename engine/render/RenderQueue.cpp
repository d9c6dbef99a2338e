/*
 * Turns the renderers of a frame into a sorted draw list for one camera. Build drops what is
 * disabled, on a hidden layer or drawn by a canvas, tests the world bounds with InFrustum, picks
 * the mesh and its level of detail, then adds one item per sub-mesh and sorts. Queue 3000 is the
 * dividing line: items below it sort as opaque, the rest as blended. No state survives a call.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"

namespace eng {

bool RenderQueue::InFrustum(const Matrix4& m, const Bounds& b) {
    // Gribb-Hartmann planes from the rows of the matrix.
    const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]},
        r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // A clip-space point is inside when -w <= x <= w, and likewise for y and z, so each row is
    // added to and taken from the w row. The planes are not normalised; only the sign of the
    // result is used.
    const glm::vec4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (const auto& p : planes) {
        const Vector3 n{p.x, p.y, p.z};
        // How far the box reaches along n. For n = (1,0,0) and p.w = 1, a centre at x = -1.5 with
        // extent 0.25 gives -0.25 and is out; with extent 0.5 it gives 0 and stays.
        const float r = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + r < 0.f) return false;
    }
    return true;
}

int RenderQueue::Build(const View& view, std::vector<RenderItem>& out) {
    return Build(view, Renderer::All(), out);
}

int RenderQueue::Build(const View& view, const std::vector<Renderer*>& renderers, std::vector<RenderItem>& out) {
    out.clear();
    int culled = 0;
    for (Renderer* r : renderers) {
        if (!r->isActiveAndEnabled()) continue;
        if (!(view.cullingMask & (1 << r->gameObject()->layer()))) continue;
        // Particles inside a canvas are UI; the canvas draws them.
        if (r->kind() == RendererKind::Particles && Canvas::FindCanvasOf(r->transform())) continue;
        const Bounds b = r->bounds();
        if (!InFrustum(view.viewProjection, b)) {
            // Only frustum misses are counted, not renderers skipped for their layer, state or
            // lack of a mesh.
            ++culled;
            continue;
        }
        const float dist = Math::Distance(b.center, view.cameraPosition);
        // Kinds without a mesh keep these values and so yield exactly one item.
        int subMeshes = 1;
        const Mesh* mesh = nullptr;
        if (r->kind() == RendererKind::Mesh) {
            const MeshFilter* f = r->GetComponent<MeshFilter>();
            if (!f || !f->sharedMesh()) continue;
            // How much of the view's height the bounds cover.
            const float height = view.lodScale > 0.f
                                     ? view.lodScale * glm::length(b.extents) / std::max(dist, 0.01f)
                                     : 1e9f;
            // With lodScale 1.73, extents of length 1 at distance 10 give 0.173. A lodScale of 0
            // gives 1e9, which stands for a huge object, and the 0.01 floor avoids dividing by
            // zero at the centre.
            mesh = f->MeshFor(height);
            subMeshes = mesh->subMeshCount();
        } else if (r->kind() == RendererKind::SkinnedMesh) {
            mesh = static_cast<SkinnedMeshRenderer*>(r)->sharedMesh();
            if (!mesh) continue;
            subMeshes = mesh->subMeshCount();
        }
        for (int s = 0; s < subMeshes; ++s) {
            Material* mat = r->MaterialAt(s);
            RenderItem it;
            it.renderer = r;
            it.material = IsAlive(mat) ? mat : nullptr;
            it.subMesh = s;
            it.queue = it.material ? it.material->renderQueue() : 2000;
            // Sprites, particles and text blend by nature.
            if (r->kind() == RendererKind::Sprite || r->kind() == RendererKind::Particles ||
                r->kind() == RendererKind::Text)
                it.queue = std::max(it.queue, 3000);
            it.distance = dist;
            it.mesh = mesh;
            out.push_back(it);
        }
    }
    // Stable, so blended items that tie keep the order they were added in and do not swap between
    // frames.
    std::stable_sort(out.begin(), out.end(), [](const RenderItem& a, const RenderItem& b) {
        const bool ta = a.queue >= 3000, tb = b.queue >= 3000;
        if (ta != tb) return !ta;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (ta) {
            // Within a blended queue the sorting order beats distance: order 1 at 50 units is
            // drawn after order 0 at 2 units.
            if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
                return a.renderer->sortingOrder() < b.renderer->sortingOrder();
            return a.distance > b.distance;
        }
        // Near to far: hidden pixels fail the depth test before they are shaded.
        if (a.distance != b.distance) return a.distance < b.distance;
        // Sub-meshes of one renderer share a distance; this puts equal materials side by side. The
        // order between different materials is just their addresses.
        return a.material < b.material;
    });
    return culled;
}

}  // namespace eng
