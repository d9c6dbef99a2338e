// Template of the world marker (12012): a bright arrow pointing down at the task's target, a
// cone on a short shaft, unlit so it reads in any light, with no collider so the aim never
// stops on it.
#include <cmath>
#include <vector>

#include "content/director/tutorial/TutorialContentKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/director/tutorial/VQPfTargetIndicator.h"

// Never defined; it only selects the specialization that may set the marker's underscore fields.
struct TargetIndicatorTemplateTag;

namespace {

constexpr float kConeRadius = 0.16f;
constexpr float kConeHeight = 0.28f;
constexpr int kSlices = 24;

// Apex at the origin pointing down, base ring at kConeHeight.
eng::Mesh* ConeMesh() {
    // The markers share one mesh. If it has been destroyed the reference reads null and the mesh
    // is built anew.
    static eng::Ref<eng::Mesh> shared;
    if (eng::Mesh* m = shared.Get()) return m;
    std::vector<eng::Vector3> v, n;
    std::vector<uint32_t> idx;
    constexpr float kTau = 6.2831853f;
    // Radius over height, about 0.571. The side runs from the apex along (0.16, 0.28), and (1,
    // -0.571) is at right angles to it: 0.16 - 0.28 * 0.571 = 0. Normalised, that gives a side
    // normal of about (0.87, -0.50), outward and slightly down.
    const float slope = kConeRadius / kConeHeight;
    // Inclusive, so 24 slices give 25 columns, the last lying on the first to close the ring. Each
    // column adds a ring vertex at an even index and an apex vertex at the next odd one; the apex
    // is repeated so that each copy can carry its column's normal.
    for (int j = 0; j <= kSlices; ++j) {
        const float th = kTau * float(j) / float(kSlices);
        const eng::Vector3 dir{std::cos(th), 0.f, std::sin(th)};
        const eng::Vector3 side = glm::normalize(dir - eng::Vector3{0, slope, 0});
        v.push_back(dir * kConeRadius + eng::Vector3{0, kConeHeight, 0});
        n.push_back(side);
        v.push_back(eng::Vector3{0});
        n.push_back(side);
    }
    // One triangle per slice is enough because the apex copies coincide. Slice 0 uses 0, 2, 3:
    // ring vertex, next ring vertex, apex. The last slice uses 46, 48, 49, the end of the 50 side
    // vertices.
    for (int j = 0; j < kSlices; ++j) {
        const auto a = uint32_t(j * 2);
        idx.insert(idx.end(), {a, a + 2, a + 3});
    }
    // The base starts at index 50 with its centre, followed by its own 25 ring vertices at 51 to
    // 75. The side's ring can't be reused, since its normals point sideways and these point
    // straight up.
    const auto centre = uint32_t(v.size());
    v.push_back({0, kConeHeight, 0});
    n.push_back({0, 1, 0});
    for (int j = 0; j <= kSlices; ++j) {
        const float th = kTau * float(j) / float(kSlices);
        v.push_back({std::cos(th) * kConeRadius, kConeHeight, std::sin(th) * kConeRadius});
        n.push_back({0, 1, 0});
    }
    for (int j = 0; j < kSlices; ++j) idx.insert(idx.end(), {centre, centre + 1 + uint32_t(j), centre + 2 + uint32_t(j)});
    eng::Mesh* mesh = eng::Mesh::Create("TargetIndicatorCone");
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(idx));
    shared = mesh;
    return mesh;
}

// One material serves cone and shaft of the markers built here, so a colour change on it shows on
// all of them.
eng::Material* MarkerMaterial() {
    static eng::Ref<eng::Material> shared;
    if (eng::Material* m = shared.Get()) return m;
    eng::Material* m = eng::Material::Create("Cafe/Unlit", "TargetIndicator");
    m->SetMainColor(eng::Color{1.f, 0.72f, 0.08f, 1.f});
    shared = m;
    return m;
}

}  // namespace

template <>
struct eng::Designer<TargetIndicatorTemplateTag> {
    static eng::GameObject* Build(eng::Transform* parent) {
        const auto type = cafe::VQObjectPoolItemType::VQPfTargetIndicator;
        auto* root = eng::GameObject::Create(cafe::ObjectPoolItemTypes::NameOf(type), parent);
        // The visible parts hang under this child and the marker component gets it as `_pivot`, so
        // it can be moved without moving the root.
        auto* pivot = eng::GameObject::Create("Pivot", root->transform());

        auto* cone = eng::GameObject::Create("Cone", pivot->transform());
        cone->AddComponent<eng::MeshFilter>()->SetSharedMesh(ConeMesh());
        auto* coneRenderer = cone->AddComponent<eng::MeshRenderer>();
        coneRenderer->SetSharedMaterial(MarkerMaterial());
        coneRenderer->SetCastShadows(false);

        // The built-in cylinder is 2 m tall with a 0.5 m radius.
        eng::GameObject* shaft = eng::PrimitiveMesh::CreatePrimitive(eng::PrimitiveType::Cylinder, "Shaft",
                                                                     pivot->transform(), MarkerMaterial());
        // The scale makes the shaft 0.07 m in radius and 0.18 m tall. Its centre at 0.28 + 0.09 =
        // 0.37 puts it from 0.28 to 0.46, standing exactly on the cone's base; a new height scale
        // needs the same value in the offset.
        shaft->transform()->SetLocalScale({0.14f, 0.09f, 0.14f});
        shaft->transform()->SetLocalPosition({0, kConeHeight + 0.09f, 0});
        if (auto* r = shaft->GetComponent<eng::MeshRenderer>()) r->SetCastShadows(false);

        // Set on each object in turn, so a part added to the marker has to join this list to be
        // ignored by raycasts too.
        for (eng::GameObject* go : {root, pivot, cone, shaft}) go->SetLayer(eng::LayerMask::kIgnoreRaycast);

        auto* marker = root->AddComponent<cafe::VQPfTargetIndicator>();
        marker->_objectItemType = type;
        marker->_pivot = pivot->transform();
        return root;
    }
};

namespace cafe::content {

void RegisterVQPfTargetIndicator() {
    RegisterTemplateOnce(VQObjectPoolItemType::VQPfTargetIndicator, &eng::Designer<TargetIndicatorTemplateTag>::Build);
}

}  // namespace cafe::content
