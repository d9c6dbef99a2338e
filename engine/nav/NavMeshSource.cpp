/*
 * Collects bake geometry in world space from one of three places: the component's own triangles,
 * an object's mesh filter, or its solid colliders. Build() fills one NavMeshBuildSource with one
 * area, and Gather() walks down the children when asked to. CollectAll() starts from the loaded
 * scenes and uses scene-wide activity, while CollectUnder() walks one tree and uses the objects'
 * own flags. NavMeshData::Build() consumes the result.
 */
#include "engine/nav/NavMeshSource.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace eng {
namespace {

// Two triangles per face, indexing BoxCorners(): bit 0 of a corner's number picks +x, bit 1 +y and
// bit 2 +z, so corner 5 is (+x, -y, +z).
constexpr uint32_t kBoxTriangles[] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                      2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};

std::vector<Vector3> BoxCorners(Vector3 size, Vector3 center) {
    // A negative size gives the same box as its positive counterpart.
    const Vector3 h = glm::abs(size) * 0.5f;
    std::vector<Vector3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    return corners;
}

// Local-space triangles of `t`, moved by `offset`, into world space.
template <class Triangles>
void Append(NavMeshBuildSource& out, const Transform* t, const std::vector<Vector3>& vertices,
            const Triangles& triangles, Vector3 offset = Vector3{0}) {
    // Several colliders share one output, so indices are shifted: after a box's 8 vertices, index
    // 2 of the next mesh becomes 10.
    const auto base = uint32_t(out.vertices.size());
    for (Vector3 v : vertices)
        out.vertices.push_back(t->TransformPoint(v + offset));
    for (uint32_t i : triangles) {
        // Out-of-range indices stay out of range, so the bake skips their triangles.
        out.triangles.push_back(i < vertices.size() ? base + i : uint32_t(-1));
    }
}

}  // namespace

void NavMeshSource::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    _geometry = Geometry::Custom;
}

void NavMeshSource::SetBox(Vector3 size, Vector3 center) {
    _vertices = BoxCorners(size, center);
    _triangles.assign(std::begin(kBoxTriangles), std::end(kBoxTriangles));
    _geometry = Geometry::Custom;
}

void NavMeshSource::Gather(const Transform* t, NavMeshBuildSource& out, bool treeOnly) const {
    GameObject* go = t->gameObject();
    if (_geometry == Geometry::MeshFilter) {
        if (auto* filter = go->GetComponent<MeshFilter>()) {
            if (const Mesh* mesh = filter->sharedMesh()) Append(out, t, mesh->vertices(), mesh->triangles());
        }
    } else {
        for (BoxCollider* box : go->GetComponents<BoxCollider>()) {
            if ((treeOnly ? box->enabled() : box->isActiveAndEnabled()) && !box->isTrigger())
                Append(out, t, BoxCorners(box->size(), box->center()), kBoxTriangles);
        }
        for (MeshCollider* mesh : go->GetComponents<MeshCollider>()) {
            if ((treeOnly ? mesh->enabled() : mesh->isActiveAndEnabled()) && !mesh->isTrigger())
                Append(out, t, mesh->vertices(), mesh->triangles(), mesh->center());
        }
    }
    if (!_includeChildren) return;
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* child = t->GetChild(i);
        // An inactive child drops out with its whole subtree.
        if (treeOnly ? !child->gameObject()->activeSelf() : !child->gameObject()->activeInHierarchy())
            continue;
        // A child that is a source itself gives its own geometry and area.
        auto* own = child->gameObject()->GetComponent<NavMeshSource>();
        // The whole subtree is left to that source, grandchildren included. A disabled source does
        // not stop the walk, so its object's geometry is taken in here with this source's area.
        if (own && (treeOnly ? own->enabled() : own->isActiveAndEnabled())) continue;
        Gather(child, out, treeOnly);
    }
}

// Custom geometry ignores includeChildren and treeOnly, since it does not go through Gather().
NavMeshBuildSource NavMeshSource::Build(bool treeOnly) const {
    NavMeshBuildSource s;
    s.area = _area;
    if (_geometry == Geometry::Custom) {
        Append(s, transform(), _vertices, _triangles);
    } else {
        Gather(transform(), s, treeOnly);
    }
    return s;
}

NavMeshBuildSource NavMeshSource::ToBuildSource() const {
    return Build(false);
}

std::vector<NavMeshBuildSource> NavMeshSource::CollectAll() {
    std::vector<NavMeshBuildSource> out;
    for (NavMeshSource* s : FindObjectsOfType<NavMeshSource>())
        out.push_back(s->ToBuildSource());
    return out;
}

namespace {
// The caller supplies build because Build() is private: a lambda written inside a member may call
// it, this free function may not. The root's own active flag is not tested, just those of the
// children.
void CollectTree(const Transform* t, std::vector<NavMeshBuildSource>& out,
                 const std::function<NavMeshBuildSource(const NavMeshSource&)>& build) {
    for (NavMeshSource* s : t->gameObject()->GetComponents<NavMeshSource>()) {
        if (s->enabled()) out.push_back(build(*s));
    }
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* child = t->GetChild(i);
        if (child->gameObject()->activeSelf()) CollectTree(child, out, build);
    }
}
}  // namespace

std::vector<NavMeshBuildSource> NavMeshSource::CollectUnder(const Transform* root) {
    std::vector<NavMeshBuildSource> out;
    if (!root) return out;
    CollectTree(root, out, [](const NavMeshSource& s) { return s.Build(true); });
    return out;
}

}  // namespace eng
