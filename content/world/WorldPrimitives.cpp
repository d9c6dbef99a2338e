/*
 * Builds the simple drawn shapes and empty points that templates are assembled from. Box fills in
 * a Shape and hands it to Build, which creates the mesh object with its palette material, sets its
 * pose, then its layer, and last its collider through AddColliderFor. Point makes a bare transform
 * with none of these.
 */
#include "content/world/WorldPrimitives.h"

#include <utility>

#include "content/world/WorldPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace cafe::content {

// Sizes here are for the unscaled mesh; the object's local scale stretches them along with it. The
// caller decides whether the result is a trigger.
eng::Collider* WorldPrimitives::AddColliderFor(eng::GameObject* go, eng::PrimitiveType type) {
    using P = eng::PrimitiveType;
    switch (type) {
        case P::Sphere:
            return go->AddComponent<eng::SphereCollider>();
        case P::Capsule:
            return go->AddComponent<eng::CapsuleCollider>();
        // A cylinder gets a box around it, two units high: at scale {0.5, 1, 0.5} the box measures
        // 0.5 by 2 by 0.5, and its corners reach beyond the round side.
        case P::Cylinder: {
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->SetSize({1, 2, 1});
            return box;
        }
        // The mesh is ten units square, so a plane meant to cover 20 metres takes a scale of 2.
        // The small thickness keeps the box from being flat.
        case P::Plane: {
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->SetSize({10, 0.02f, 10});
            return box;
        }
        case P::Quad: {
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->SetSize({1, 1, 0.02f});
            return box;
        }
        default:
            return go->AddComponent<eng::BoxCollider>();
    }
}

eng::Transform* WorldPrimitives::Point(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                                       eng::Vector3 localEuler) {
    eng::Transform* t = eng::GameObject::Create(std::move(name), parent)->transform();
    t->SetLocalPosition(localPosition);
    t->SetLocalEulerAngles(localEuler);
    return t;
}

eng::GameObject* WorldPrimitives::Build(const Shape& shape, eng::Transform* parent) {
    eng::GameObject* go =
        eng::PrimitiveMesh::CreatePrimitive(shape.type, shape.name, parent, WorldPalette::Get(shape.palette));
    eng::Transform* t = go->transform();
    t->SetLocalPosition(shape.localPosition);
    t->SetLocalEulerAngles(shape.localEuler);
    t->SetLocalScale(shape.localScale);
    if (!shape.layer.empty()) {
        const int layer = eng::LayerMask::NameToLayer(shape.layer);
        // An unknown layer name gives a negative index, and the object then stays on the layer it
        // was created with.
        if (layer >= 0) go->SetLayer(layer);
    }
    if (shape.withCollider) {
        if (eng::Collider* c = AddColliderFor(go, shape.type)) c->SetIsTrigger(shape.isTrigger);
    }
    return go;
}

// The cube is one unit wide, so its scale is its size in metres. The Shape's defaults stand for
// the rest: no rotation, and a solid collider rather than a trigger.
eng::GameObject* WorldPrimitives::Box(std::string name, eng::Transform* parent, eng::Vector3 localPosition,
                                      eng::Vector3 size, std::string_view palette, std::string_view layer) {
    Shape s;
    s.type = eng::PrimitiveType::Cube;
    s.name = std::move(name);
    s.palette = palette;
    s.layer = layer;
    s.localPosition = localPosition;
    s.localScale = size;
    return Build(s, parent);
}

}  // namespace cafe::content
