#include "game/world/trash/VQPfTrashCan.h"

#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "content/world/trash/TrashCanParts.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/world/mechanics/VQRotatingDoor.h"

template <>
struct eng::Designer<struct TrashCanLidTag> {
    static void SetLid(cafe::VQPfTrashCan& can, cafe::VQRotatingDoor* lid) { can._lid = lid; }
};

namespace cafe::content {

namespace {
constexpr eng::Vector3 kSize{0.6f, 1.0f, 0.6f};
}  // namespace

// A wheeled green bin; its lid swings up about the back edge while the player aims at it.
eng::GameObject* BuildVQPfTrashCan(eng::Transform* parent) {
    using P = eng::PrimitiveType;
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfTrashCan", parent);
    eng::Transform* root = go->transform();
    const float h = kSize.y, hz = kSize.z * 0.5f;
    AddShapeParts(
        root,
        {{P::Cube, {0, 0.06f + (h - 0.1f) * 0.5f, 0}, {kSize.x - 0.04f, h - 0.1f, kSize.z - 0.06f}, "Plant"},
         {P::Cube, {0, h - 0.05f, 0}, {kSize.x, 0.06f, kSize.z}, "LeafDark"},
         {P::Cube, {0, h * 0.55f, -hz + 0.02f}, {0.3f, 0.2f, 0.01f}, "Light"},
         {P::Cube, {0, h * 0.55f, -hz + 0.015f}, {0.08f, 0.08f, 0.01f}, "LeafDark"},
         {P::Cube, {0, h - 0.1f, hz + 0.03f}, {kSize.x - 0.1f, 0.04f, 0.04f}, "Dark"},
         {P::Cylinder, {-kSize.x * 0.4f, 0.06f, hz - 0.06f}, {0.12f, 0.04f, 0.12f}, "Dark", {0, 0, 90}},
         {P::Cylinder, {kSize.x * 0.4f, 0.06f, hz - 0.06f}, {0.12f, 0.04f, 0.12f}, "Dark", {0, 0, 90}}});

    // The hinge runs along the back top edge; the lid lies forward of it.
    eng::Transform* hinge = machines::Point("Lid", root, {0, h - 0.02f, hz});
    AddShapeParts(hinge, {{P::Cube, {0, 0.015f, -hz}, {kSize.x + 0.02f, 0.03f, kSize.z + 0.02f}, "LeafDark"},
                          {P::Cube, {0, 0.035f, -kSize.z + 0.04f}, {0.2f, 0.02f, 0.04f}, "Dark"}});
    auto* lid = hinge->gameObject()->AddComponent<VQRotatingDoor>();
    ObjectsDesigner::SetDoor(*lid, hinge, VQRotatingDoor::VQRotateAxis::X, 0.f, 80.f);

    auto* can = go->AddComponent<VQPfTrashCan>();
    AddTrashCanParts(go, *can, kSize);
    eng::Designer<TrashCanLidTag>::SetLid(*can, lid);
    return go;
}

}  // namespace cafe::content
