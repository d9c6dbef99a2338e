/*
 * Builds models from lists of primitive parts and measures those same lists. Each part becomes a
 * child object whose size in metres is converted to the scale its primitive needs, painted through
 * ObjectMaterial. The placement outline uses the same path for its frame strips, while the
 * measuring functions read only the part data and create nothing.
 */
#include "content/world/objects/ObjectShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/world/objects/ObjectMaterials.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "game/world/mechanics/VQPfInstallArea.h"

namespace cafe::content {

namespace {

// Cylinders and capsules are two units tall at scale 1, so a height of 0.3 becomes a y scale of
// 0.15. A plane is ten units wide, so 2 metres become 0.2. A quad has no depth, so its z size is
// ignored.
eng::Vector3 ScaleOf(const ShapePart& part) {
    switch (part.shape) {
        case eng::PrimitiveType::Cylinder:
        case eng::PrimitiveType::Capsule:
            return {part.size.x, part.size.y * 0.5f, part.size.z};
        case eng::PrimitiveType::Plane:
            return part.size * 0.1f;
        case eng::PrimitiveType::Quad:
            return {part.size.x, part.size.y, 1.f};
        default:
            return part.size;
    }
}

}  // namespace

// Without a name the object is called after its material.
eng::GameObject* AddShapePart(eng::Transform* parent, const ShapePart& part, std::string_view name) {
    auto* go = eng::PrimitiveMesh::CreatePrimitive(
        part.shape, std::string(name.empty() ? part.material : name), parent, ObjectMaterial(part.material));
    go->transform()->SetLocalPosition(part.position);
    go->transform()->SetLocalEulerAngles(part.euler);
    go->transform()->SetLocalScale(ScaleOf(part));
    return go;
}

std::vector<eng::GameObject*> AddShapeParts(eng::Transform* parent, const std::vector<ShapePart>& parts) {
    std::vector<eng::GameObject*> out;
    out.reserve(parts.size());
    for (const ShapePart& part : parts)
        out.push_back(AddShapePart(parent, part));
    return out;
}

eng::Mesh* BaseCylinderMesh() {
    static eng::Ref<eng::Mesh> mesh;
    // One mesh is shared by all callers, so it must not be edited. It is built again once the held
    // one is gone.
    if (eng::Mesh* m = mesh.Get()) return m;
    eng::Mesh* m = eng::PrimitiveMesh::Build(eng::PrimitiveType::Cylinder);
    std::vector<eng::Vector3> vertices = m->vertices();
    // The built-in cylinder spans -1..1 in y; bring it to 0..1.
    for (eng::Vector3& v : vertices)
        v.y = (v.y + 1.f) * 0.5f;
    // Moving vertices leaves the old bounds in place, so they are recomputed: y = -1 became 0 and
    // y = 1 stayed 1.
    m->SetVertices(std::move(vertices));
    m->RecalculateBounds();
    m->SetName("BaseCylinder");
    mesh = m;
    return m;
}

VQPfInstallArea* AddInstallArea(eng::Transform* parent, eng::Vector2 footprint, bool onWall) {
    auto* go = eng::GameObject::Create("InstallArea", parent);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::Canvas::RenderMode::WorldSpace);
    // Half extents, because the outline is centred on its parent: a footprint of 1 by 0.6 puts the
    // corners at ±0.5 and ±0.3.
    const float w = footprint.x * 0.5f, d = footprint.y * 0.5f;
    // Maps outline coordinates onto the wall or floor plane, lifted 0.01 off the surface.
    auto at = [onWall](float x, float y) {
        return onWall ? eng::Vector3{x, y, 0.01f} : eng::Vector3{x, 0.01f, y};
    };
    std::vector<eng::Transform*> edges;
    // The corners run round the outline, so neighbours in the edges list share a side.
    const eng::Vector2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        auto* edge = eng::GameObject::Create("Edge_" + std::to_string(i), go->transform());
        edge->transform()->SetLocalPosition(at(corners[i].x * w, corners[i].y * d));
        // An edge faces away from its surface: the placement ray comes back through it.
        if (!onWall)
            edge->transform()->SetLocalRotation(eng::Math::LookRotation(eng::Math::Up, eng::Math::Forward));
        edges.push_back(edge->transform());
    }
    const float t = 0.03f;
    // Supplies the one dimension that the strip sizes below leave at zero. On the floor a strip of
    // {1, 0, 0.03} becomes {1, 0.005, 0.03}.
    const eng::Vector3 thin = onWall ? eng::Vector3{0, 0, 0.005f} : eng::Vector3{0, 0.005f, 0};
    auto strip = [&](eng::Vector3 position, eng::Vector3 size) {
        AddShapePart(go->transform(), {eng::PrimitiveType::Cube, position, size + thin, "OutlineGreen"},
                     "Outline");
    };
    const eng::Vector3 across = onWall ? eng::Vector3{footprint.x, t, 0} : eng::Vector3{footprint.x, 0, t};
    const eng::Vector3 along = onWall ? eng::Vector3{t, footprint.y, 0} : eng::Vector3{t, 0, footprint.y};
    strip(at(0, d), across);
    strip(at(0, -d), across);
    strip(at(-w, 0), along);
    strip(at(w, 0), along);
    auto* area = go->AddComponent<VQPfInstallArea>();
    ObjectsDesigner::SetInstallArea(*area, canvas, edges);
    return area;
}

// Starts at zero, so an empty list or parts wholly below the origin give 0. Rotation is not taken
// into account: a part counts with its unturned height.
float ShapeTop(const std::vector<ShapePart>& parts) {
    float top = 0.f;
    for (const ShapePart& p : parts)
        top = std::max(top, p.position.y + p.size.y * 0.5f);
    return top;
}

float ShapeFootprint(const std::vector<ShapePart>& parts) {
    float extent = 0.f;
    for (const ShapePart& p : parts) {
        // A turned part is measured by its largest edge, which never underestimates it.
        const bool turned = p.euler != eng::Vector3{0};
        const float largest = std::max({p.size.x, p.size.y, p.size.z}) * 0.5f;
        const float halfX = turned ? largest : p.size.x * 0.5f;
        const float halfZ = turned ? largest : p.size.z * 0.5f;
        extent = std::max({extent, std::abs(p.position.x) + halfX, std::abs(p.position.z) + halfZ});
    }
    // Doubles the farthest reach from the origin, so an off-centre part counts as if mirrored: an
    // unturned cube 0.2 wide at x = 0.1 reaches 0.2 and gives 0.4.
    return extent * 2.f;
}

}  // namespace cafe::content
