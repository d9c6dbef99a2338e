/*
 * Builds a table and its chairs from one TableLook. BuildTable places the model, then has AddChair
 * make each seat's chair and pairs it with a tray point through TableDesigner. The table's install
 * area, nav obstacle, collider and body follow, and ObjectsDesigner receives the finished parts at
 * the end. Table and chairs carve the nav mesh separately, each with its own box.
 */
#include "content/world/tables/TableTemplate.h"

#include <string>

#include "content/world/WorldModels.h"
#include "content/world/machines/MachineParts.h"
#include "content/world/objects/ObjectShapes.h"
#include "content/world/objects/ObjectsDesigner.h"
#include "content/world/tables/TableDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "game/core/helpers/TagName.h"

namespace cafe::content {

namespace {

using machines::Point;

constexpr std::string_view kModel = "Models/Tables";
constexpr eng::Vector3 kChairSize{0.46f, 0.9f, 0.46f};

eng::NavMeshObstacle* AddCarve(eng::Transform* root, eng::Vector3 size) {
    auto* obstacle = root->gameObject()->AddComponent<eng::NavMeshObstacle>();
    obstacle->SetSize(size);
    obstacle->SetCenter({0, size.y * 0.5f, 0});
    obstacle->SetCarving(true);
    return obstacle;
}

// A chair with a cushion, its back away from the table (-z in its own space).
VQPfTableChairBase* AddChair(eng::Transform* table, const TableSeat& seat, int index) {
    // The yaw goes on the chair itself, so whatever hangs below it turns along. A chair at -x has
    // yaw 90, which points its +z at the table and its back outwards.
    eng::Transform* t = Point("Chair_" + std::to_string(index), table, seat.chair, {0, seat.yaw, 0});
    WorldModels::Hang(kModel, "Chair", t);
    eng::Transform* sitting = Point("SittingPoint", t, {0, kSeatHeight, 0});
    // The busser's spot is on the table's space, beside the chair.
    eng::Transform* cleaning = Point("CleaningPoint", table, seat.cleaning);
    // LookAt needs a world position, so the tray's place is converted from table space. Its height
    // is replaced by 0, level with the busser's spot, so the point turns without tilting up
    // towards the table top.
    cleaning->LookAt(table->TransformPoint({seat.food.x, 0, seat.food.z}));
    // The obstacle gets a child of its own, so the root handed to SetChair carries the carving and
    // not the chair's model or collider.
    eng::Transform* obstacles = Point("NavMeshObstacle", t, {});
    AddCarve(obstacles, kChairSize);
    auto* collider = t->gameObject()->AddComponent<eng::BoxCollider>();
    collider->SetSize(kChairSize);
    collider->SetCenter({0, kChairSize.y * 0.5f, 0});
    auto* chair = t->gameObject()->AddComponent<VQPfTableChairBase>();
    TableDesigner::SetChair(*chair, sitting, cleaning, obstacles);
    return chair;
}

}  // namespace

eng::GameObject* BuildTable(eng::Transform* parent, const TableLook& look) {
    auto* go = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(look.itemType), parent);
    go->SetLayer(eng::LayerMask::NameToLayer(TagName::LayerInteractable));
    eng::Transform* t = go->transform();
    WorldModels::Place(kModel, look.model, Point("Model", t, {}));

    auto* table = go->AddComponent<VQPfTableBase>();
    // Pairs are appended in seat order, and the same index names both the chair and its food
    // point, so Chair_2 belongs with FoodPoint_2.
    for (int i = 0; i < int(look.seats.size()); ++i) {
        const TableSeat& seat = look.seats[size_t(i)];
        VQPfTableChairBase* chair = AddChair(t, seat, i);
        // The tray lies square to the chair.
        eng::Transform* food = Point("FoodPoint_" + std::to_string(i), t, seat.food, {0, seat.yaw, 0});
        TableDesigner::AddChairPair(*table, food, chair);
    }

    // The install area uses the footprint with the chairs, while the obstacle and collider below
    // use the table alone. For the table for two that is 1.2 by 1.82 against 0.9 by 0.9.
    VQPfInstallArea* area = AddInstallArea(t, look.footprint, false);
    eng::Transform* obstacles = Point("NavMeshObstacles", t, {});
    AddCarve(obstacles, look.size);

    auto* collider = go->AddComponent<eng::BoxCollider>();
    collider->SetSize(look.size);
    collider->SetCenter({0, look.size.y * 0.5f, 0});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::OutlineHighlight>();

    ObjectsDesigner::Stamp(*table, look.itemType, look.tableType);
    ObjectsDesigner::SetFlags(*table, true, false);
    ObjectsDesigner::SetPlacement(*table, true, nullptr, area, obstacles, nullptr);
    return go;
}

// Only the builder functions are handed over here; no table is built yet. Each path comes from the
// same item type that the builder puts in its TableLook, so the two must be changed together.
void RegisterTableTemplates() {
    using PT = VQObjectPoolItemType;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(PT::VQPfTableTableAnd2Chair),
                             BuildVQPfTableTableAnd2Chair);
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(PT::VQPfTableTableAnd4Chair),
                             BuildVQPfTableTableAnd4Chair);
}

}  // namespace cafe::content
