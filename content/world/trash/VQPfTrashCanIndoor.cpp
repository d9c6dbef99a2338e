#include "game/world/trash/VQPfTrashCanIndoor.h"

#include "content/world/objects/ObjectShapes.h"
#include "content/world/trash/TrashCanParts.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace cafe::content {

// A grey open bin with a dark liner folded over its rim.
eng::GameObject* BuildVQPfTrashCanIndoor(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    constexpr eng::Vector3 kSize{0.45f, 0.8f, 0.45f};
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfTrashCanIndoor", parent);
    AddShapeParts(go->transform(),
                  {{P::Cylinder, {0, kSize.y * 0.5f, 0}, {kSize.x, kSize.y - 0.02f, kSize.z}, "Metal"},
                   {P::Cylinder, {0, kSize.y - 0.015f, 0}, {kSize.x + 0.02f, 0.05f, kSize.z + 0.02f}, "Dark"},
                   {P::Cylinder, {0, kSize.y - 0.03f, 0}, {kSize.x - 0.04f, 0.01f, kSize.z - 0.04f}, "Dark"},
                   {P::Cylinder, {0, 0.01f, 0}, {kSize.x + 0.02f, 0.02f, kSize.z + 0.02f}, "Street"}});
    auto* can = go->AddComponent<VQPfTrashCanIndoor>();
    AddTrashCanParts(go, *can, kSize);
    return go;
}

}  // namespace cafe::content
