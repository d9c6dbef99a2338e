#include "game/world/trash/VQPfTrashCan.h"

#include "content/world/machines/MachineParts.h"
#include "content/world/WorldModels.h"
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
constexpr std::string_view kModel = "Models/TrashCans";
}  // namespace

// A wheeled green bin; its lid swings up about the back edge while the player aims at it.
eng::GameObject* BuildVQPfTrashCan(eng::Transform* parent) {
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfTrashCan", parent);
    eng::Transform* root = go->transform();
    const float h = kSize.y, hz = kSize.z * 0.5f;
    WorldModels::Place(kModel, "TrashCan", root);

    // The hinge runs along the back top edge; the lid lies forward of it.
    eng::Transform* hinge = machines::Point("Lid", root, {0, h - 0.02f, hz});
    WorldModels::Hang(kModel, "TrashCanLid", hinge);
    auto* lid = hinge->gameObject()->AddComponent<VQRotatingDoor>();
    ObjectsDesigner::SetDoor(*lid, hinge, VQRotatingDoor::VQRotateAxis::X, 0.f, 80.f);

    auto* can = go->AddComponent<VQPfTrashCan>();
    AddTrashCanParts(go, *can, kSize);
    eng::Designer<TrashCanLidTag>::SetLid(*can, lid);
    return go;
}

}  // namespace cafe::content
