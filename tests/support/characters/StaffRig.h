/*
 * Builds staff members and the objects they work with straight from code, so a test needs no
 * template assets. Staff and tables follow one pattern: create the object switched off, add its
 * components, set their private fields through StaffRigDesigner, then activate it. Tables, shelves
 * and boxes also go through the stock registry, while trash, box and shelf contents are written to
 * the cafe's data as records. The helpers return plain pointers to the built component, and
 * positions are given in world space by the caller.
 */
#pragma once
// Bussers and stock clerks built the way their templates are, with a one-chair table, a trash
// can, a bean box and a bean shelf of the fixture's own, each with its record.
#include <memory>
#include <vector>

#include "characters/CustomerRig.h"
#include "characters/ShelfRig.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldText.h"
#include "game/characters/anim/VQAnimStaff.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"
#include "game/characters/staff/VQPfStaffRemainedTime.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"
#include "game/world/trash/VQPfTrashCanIndoor.h"
#include "world/DeskRig.h"

// The rig's direct writes to underscore fields of the game classes are gathered here. The tag type
// makes this a specialisation of its own, so other rigs can define setters under their own tags
// without clashing in one test program.
template <>
struct eng::Designer<struct StaffRigTag> {
    static void Wire(cafe::VQPfNPCStaffBase& s, cafe::DescriptorElement::VQStaffType type,
                     cafe::VQPfStaffRemainedTime* label) {
        s._staffType = type;
        s._uiRemainedTime = label;
    }
    // The overload is picked by the staff class, since each class keeps its carry point in a
    // different field. BuildTestStaff therefore compiles only for a T that one of these two
    // accepts; a new kind of staff needs its own overload here.
    static void SetCarry(cafe::VQPfNPCStaffBusser& b, eng::Transform* t) { b._parentTrayTrash = t; }
    static void SetCarry(cafe::VQPfNPCStaffStockClerk& c, eng::Transform* t) { c._parentBox = t; }
    // The chair list is taken by value and moved in, so the table ends up with its own list. Each
    // pair holds the food point first and the chair second.
    static void SetTable(cafe::VQPfTableBase& t, std::vector<cafe::VQPfTableBase::_VQChairPair> chairs) {
        t._interactableType = cafe::VQInteractableType::VQType::Table_TableAnd4Chair;
        t._allChairs = std::move(chairs);
    }
    static void SetChair(cafe::VQPfTableChairBase& c, eng::Transform* sit, eng::Transform* clean) {
        c._sittingPoint = sit;
        c._cleaningPoint = clean;
    }
};

namespace cafe::test {

using StaffRigDesigner = eng::Designer<StaffRigTag>;

// A staff member of kind T with body animators, agent, hands, label and a carry point; with a
// graph, its tree runs that graph.
template <class T>
T* BuildTestStaff(DescriptorElement::VQStaffType type, eng::Vector3 at, const char* graph = nullptr) {
    auto* go = eng::GameObject::Create("Staff");
    // Nothing on the staff object starts until SetActive(true) at the end, when label, staff type
    // and carry point are in place.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->AddComponent<VQPfNPCHandManager>();
    auto* animator = go->AddComponent<eng::Animator>();
    // No controller asset is given to this animator, so its two integer parameters are declared by
    // hand, before VQAnimStaff is added to the same object.
    animator->AddParameter("AnimValue", eng::AnimatorControllerParameterType::Int);
    animator->AddParameter("AnimUpperValue", eng::AnimatorControllerParameterType::Int);
    go->AddComponent<VQAnimStaff>();
    auto* agent = go->AddComponent<eng::NavMeshAgent>();
    agent->SetStoppingDistance(0.1f);
    agent->SetSpeed(3.f);
    go->AddComponent<eng::BoxCollider>();
    // Without a graph no BehaviorTree component is added at all, so code that looks one up on this
    // object must allow for finding none.
    if (graph) go->AddComponent<eng::bt::BehaviorTree>()->SetGraphAsset(graph);
    auto* labelGo = eng::GameObject::Create("Label", go->transform());
    auto* label = labelGo->AddComponent<VQPfStaffRemainedTime>();
    label->SetTextRemainedTime(labelGo->AddComponent<eng::WorldText>());
    auto* carry = eng::GameObject::Create("Carry", go->transform())->transform();
    // The offset is relative to the staff member: one standing unrotated at (2, 0, 3) carries at
    // (2, 1.1, 3.4).
    carry->SetLocalPosition({0, 1.1f, 0.4f});
    // T comes after the hand manager, animator, agent and label, so those already exist when it is
    // added and wired.
    auto* staff = go->AddComponent<T>();
    StaffRigDesigner::Wire(*staff, type, label);
    StaffRigDesigner::SetCarry(*staff, carry);
    go->SetActive(true);
    return staff;
}

// A one-chair table at `at`, registered like placed furniture.
inline VQPfTableBase* AddTestTable(VQGameManagerStock& registry, eng::Vector3 at, uint64_t id = 3101) {
    auto* go = eng::GameObject::Create("Table");
    // Kept inactive until chair and table have been wired, as the chair's points and the table's
    // chair list are set only after their components are added.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->AddComponent<eng::BoxCollider>();
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* chairGo = eng::GameObject::Create("Chair", go->transform());
    // For an unrotated table at the origin the chair stands at (0, 0, -0.6), its cleaning point at
    // (0.5, 0, -0.6) beside it, and the food point at (0, 0.75, -0.25), between the table's centre
    // and the chair.
    chairGo->transform()->SetLocalPosition({0, 0, -0.6f});
    auto* sit = eng::GameObject::Create("_sittingPoint", chairGo->transform())->transform();
    auto* clean = eng::GameObject::Create("_cleaningPoint", chairGo->transform())->transform();
    clean->SetLocalPosition({0.5f, 0, 0});
    auto* chair = chairGo->AddComponent<VQPfTableChairBase>();
    StaffRigDesigner::SetChair(*chair, sit, clean);
    auto* food = eng::GameObject::Create("FoodPoint", go->transform())->transform();
    food->SetLocalPosition({0, 0.75f, -0.25f});
    auto* table = go->AddComponent<VQPfTableBase>();
    StaffRigDesigner::SetTable(*table, {{food, chair}});
    go->SetActive(true);
    // The id is set before registration, so the registry receives the table under its final id.
    // Tables sharing a test need different ids, as the default is the same for each call.
    table->SetID(id);
    registry.AddOrUpdateInstallableInventoryItem(table, true, false);
    return table;
}

// Used-tray trash on the table's chair `chair`, with a record entry holding `tip` unless told not to.
inline void LeaveTestTrash(VQPfTableBase& table, ArchiveCityDataWrapper& cafe, float tip,
                           bool recorded = true, int chair = 0) {
    // The table gets only a raw pointer for the duration of the call, while the shared record is
    // handed to the cafe's data when `recorded` is true. With false, the tray is still created
    // from the same values but no entry is stored for it. TableID and ChairIndex repeat the keys
    // passed to SetTrashInfo, so both must change together.
    auto record = std::make_shared<ArchiveCityDataTrashData>();
    record->TableID = table.ID();
    record->ChairIndex = chair;
    record->Trashes = {VQInteractableType::VQType::CustomerCupCoffee};
    record->CashTip = tip;
    table.CreateTrashTrayAt(chair, record.get());
    if (recorded) cafe.TrashInTable().SetTrashInfo(table.ID(), chair, record, true);
}

// Built active from the start, as it has no fields to wire first. It gets neither an id nor a
// registration here.
inline VQPfTrashCanBase* AddTestTrashCan(eng::Vector3 at) {
    auto* go = eng::GameObject::Create("TrashCan");
    go->transform()->SetPosition(at);
    return go->AddComponent<VQPfTrashCanIndoor>();
}

// A box of `count` beans (ids from 5001) at `at`, created by the stock registry from its record.
inline VQPfContainerBox* AddTestBeanBox(VQGameManagerStock& registry, ArchiveCityDataWrapper& cafe, int count,
                                        eng::Vector3 at, uint64_t id = 2001) {
    using IT = VQInteractableType;
    auto entry = std::make_shared<VQDataTypeInteractableInfo>();
    entry->ItemID = id;
    entry->SelfType = IT::VQType::ContainerBox_BoxItemSmall;
    entry->ChildType = IT::VQType::FoodIngredient_CoffeeBean;
    entry->ContainerBoxSpaceType = IT::VQContainerSpaceType::Space4x3Narrow;
    // For count 3 the record lists ids 5001, 5002 and 5003; count 0 gives a box record with no
    // children. The ids restart on each call, so a second filled box repeats them.
    for (int i = 0; i < count; ++i)
        entry->PushChildID(5001 + uint64_t(i));
    // The record is complete and stored before the registry is asked to build the box from that
    // same entry, so the box and the stock data start from one description.
    cafe.StockContainerBox().AddNewStock(entry, true);
    VQPfContainerBox* box = registry.CreateNewContainerBoxAt(*entry, at, eng::Math::Identity());
    eng::Physics::SyncTransforms();
    return box;
}

// A one-plate bean shelf at `at` with its record, registered with the stock; `stock` decides what
// the plate holds already (`count` items of it).
inline VQPfPlateBase* AddTestShelf(VQGameManagerStock& registry, ArchiveCityDataWrapper& cafe,
                                   ObjectPoolManager& pool, eng::Vector3 at,
                                   VQInteractableType::VQType stock = VQInteractableType::VQType::None,
                                   int count = 0, uint64_t id = 3001) {
    // Shelf objects go under the registry's own root. The id is the last parameter here but comes
    // before the stock in BuildTestBeanShelf, so the arguments are reordered on the way through.
    VQPfPlateBase* plate =
        BuildTestBeanShelf(registry.RootInteractableObject(), cafe, &pool, at, id, stock, count);
    // The builder hands back the plate, but it is the shelf that gets registered, so it is fetched
    // through the plate's back reference.
    registry.AddOrUpdateInstallableInventoryItem(plate->PlateContainerRef.Get(), true, false);
    eng::Physics::SyncTransforms();
    return plate;
}

}  // namespace cafe::test
