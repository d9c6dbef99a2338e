/*
 * Lists the staff members with their uniforms and registers a template for each of them. A table
 * row supplies the look, AddStaffOf picks the function that adds the matching component, and
 * StaffBody::Build puts the two together when the template is called. The check builds the same
 * rows in the same way, examines the result and destroys it. A new staff member therefore needs a
 * row in the table and a type number that AddStaffOf sorts to the right kind.
 */
#include "content/characters/staff/StaffContent.h"

#include "content/characters/staff/StaffBody.h"
#include "content/characters/staff/StaffDesigner.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/staff/VQPfNPCStaffBarista.h"
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe::content {

namespace {

using ST = DescriptorElement::VQStaffType;
using P = VQObjectPoolItemType;

using D = eng::Designer<StaffContentTag>;

// Takes the carry point to fit the AddStaff signature, but a barista is given none.
cafe::VQPfNPCStaffBase* AddBarista(eng::GameObject* go, eng::Transform* /*carryPoint*/) {
    return go->AddComponent<cafe::VQPfNPCStaffBarista>();
}
// The carry point is set here, because the shared SetStaff call in Build receives just the parts
// common to the whole staff.
cafe::VQPfNPCStaffBase* AddBusser(eng::GameObject* go, eng::Transform* carryPoint) {
    auto* busser = go->AddComponent<cafe::VQPfNPCStaffBusser>();
    D::SetBusser(*busser, carryPoint);
    return busser;
}
cafe::VQPfNPCStaffBase* AddStockClerk(eng::GameObject* go, eng::Transform* carryPoint) {
    auto* clerk = go->AddComponent<cafe::VQPfNPCStaffStockClerk>();
    D::SetClerk(*clerk, carryPoint);
    return clerk;
}

// The barista test must come first, since the comparison after it splits the remaining numbers in
// two: 401 and above is a busser, and anything lower, such as 400, a stock clerk. A new kind of
// staff needs its own branch here.
StaffBody::AddStaff AddStaffOf(const StaffLook& look) {
    if (cafe::VQPfNPCStaffBase::IsBaristaType(look.type)) return AddBarista;
    return int(look.type) >= 401 ? AddBusser : AddStockClerk;
}

// The looks keep the bare pointer to these paths, which is fine because string literals last as
// long as the program.
constexpr const char* kBusserGraph = "bt/busser.xml";
constexpr const char* kStockClerkGraph = "bt/stock_clerk.xml";

// Shirt, apron and cap per staff member, so the player tells them apart across the cafe:
// baristas in warm cafe colours, stock clerks in a denim work apron over a polo, bussers in
// a long black bistro apron over grey.
struct StaffEntry {
    // Gives the template's path and the name in the check's message, while look.itemType names the
    // built object. Both must hold the same item.
    P item;
    StaffLook look;
};
// The values follow the field order of StaffLook: type, item, shirt, apron, cap, skin, hair,
// graph. Barista rows stop at the hair, so their graph keeps its null default and they get no
// behaviour tree.
const StaffEntry kStaff[] = {
    {P::VQPfNPCStaffBarista1,
     {ST::Barista1,
      P::VQPfNPCStaffBarista1,
      {0.96f, 0.95f, 0.9f, 1},
      {0.36f, 0.22f, 0.13f, 1},
      {0.36f, 0.22f, 0.13f, 1},
      {0.93f, 0.78f, 0.65f, 1},
      {0.22f, 0.15f, 0.1f, 1}}},
    {P::VQPfNPCStaffBarista2,
     {ST::Barista2,
      P::VQPfNPCStaffBarista2,
      {0.85f, 0.92f, 0.86f, 1},
      {0.16f, 0.42f, 0.3f, 1},
      {0.16f, 0.42f, 0.3f, 1},
      {0.78f, 0.6f, 0.45f, 1},
      {0.08f, 0.07f, 0.06f, 1}}},
    {P::VQPfNPCStaffBarista3,
     {ST::Barista3,
      P::VQPfNPCStaffBarista3,
      {0.93f, 0.88f, 0.95f, 1},
      {0.45f, 0.2f, 0.45f, 1},
      {0.45f, 0.2f, 0.45f, 1},
      {0.98f, 0.84f, 0.74f, 1},
      {0.8f, 0.55f, 0.25f, 1}}},
    {P::VQPfNPCStaffBarista4,
     {ST::Barista4,
      P::VQPfNPCStaffBarista4,
      {0.88f, 0.92f, 0.98f, 1},
      {0.15f, 0.25f, 0.5f, 1},
      {0.15f, 0.25f, 0.5f, 1},
      {0.55f, 0.38f, 0.26f, 1},
      {0.1f, 0.08f, 0.07f, 1}}},
    {P::VQPfNPCStaffBarista5,
     {ST::Barista5,
      P::VQPfNPCStaffBarista5,
      {0.99f, 0.92f, 0.85f, 1},
      {0.7f, 0.25f, 0.18f, 1},
      {0.7f, 0.25f, 0.18f, 1},
      {0.9f, 0.72f, 0.58f, 1},
      {0.45f, 0.2f, 0.1f, 1}}},
    {P::VQPfNPCStaffStockClerk1,
     {ST::StockClerk1,
      P::VQPfNPCStaffStockClerk1,
      {0.2f, 0.36f, 0.62f, 1},
      {0.3f, 0.42f, 0.58f, 1},
      {0.14f, 0.2f, 0.36f, 1},
      {0.9f, 0.74f, 0.6f, 1},
      {0.3f, 0.2f, 0.12f, 1},
      kStockClerkGraph}},
    {P::VQPfNPCStaffStockClerk2,
     {ST::StockClerk2,
      P::VQPfNPCStaffStockClerk2,
      {0.85f, 0.45f, 0.15f, 1},
      {0.3f, 0.42f, 0.58f, 1},
      {0.14f, 0.2f, 0.36f, 1},
      {0.6f, 0.42f, 0.3f, 1},
      {0.06f, 0.05f, 0.05f, 1},
      kStockClerkGraph}},
    {P::VQPfNPCStaffStockClerk3,
     {ST::StockClerk3,
      P::VQPfNPCStaffStockClerk3,
      {0.3f, 0.55f, 0.32f, 1},
      {0.3f, 0.42f, 0.58f, 1},
      {0.14f, 0.2f, 0.36f, 1},
      {0.97f, 0.82f, 0.7f, 1},
      {0.7f, 0.45f, 0.2f, 1},
      kStockClerkGraph}},
    {P::VQPfNPCStaffBusser1,
     {ST::Busser1,
      P::VQPfNPCStaffBusser1,
      {0.62f, 0.64f, 0.66f, 1},
      {0.1f, 0.1f, 0.11f, 1},
      {0.1f, 0.1f, 0.11f, 1},
      {0.92f, 0.76f, 0.62f, 1},
      {0.18f, 0.12f, 0.08f, 1},
      kBusserGraph}},
    {P::VQPfNPCStaffBusser2,
     {ST::Busser2,
      P::VQPfNPCStaffBusser2,
      {0.97f, 0.97f, 0.97f, 1},
      {0.1f, 0.1f, 0.11f, 1},
      {0.55f, 0.1f, 0.12f, 1},
      {0.5f, 0.35f, 0.24f, 1},
      {0.05f, 0.05f, 0.05f, 1},
      kBusserGraph}},
    {P::VQPfNPCStaffBusser3,
     {ST::Busser3,
      P::VQPfNPCStaffBusser3,
      {0.4f, 0.3f, 0.5f, 1},
      {0.1f, 0.1f, 0.11f, 1},
      {0.1f, 0.1f, 0.11f, 1},
      {0.99f, 0.86f, 0.76f, 1},
      {0.85f, 0.7f, 0.4f, 1},
      kBusserGraph}},
};

}  // namespace

// Builds nothing by itself; the stored lambda makes a fresh staff member whenever it is called.
void RegisterStaffContent() {
    for (const StaffEntry& entry : kStaff) {
        // A copy for the lambda to capture by value, so the template keeps its look without
        // referring back to the loop.
        const StaffLook look = entry.look;
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(entry.item), [look](eng::Transform* parent) {
            return StaffBody::Build(look, AddStaffOf(look), parent);
        });
    }
}

// Goes through the whole table even after a failure and adds at most one message per row, so an
// empty list means that all rows passed.
std::vector<std::string> CheckStaffContent() {
    std::vector<std::string> findings;
    for (const StaffEntry& entry : kStaff) {
        eng::GameObject* go = StaffBody::Build(entry.look, AddStaffOf(entry.look), nullptr);
        // Asks for the base class, so one lookup serves baristas, clerks and bussers.
        auto* staff = go->GetComponent<cafe::VQPfNPCStaffBase>();
        const auto* tree = go->GetComponent<eng::bt::BehaviorTree>();
        // Works both ways: a look with a graph needs a tree whose graph is set, and a look without
        // one must have no tree. A barista with a stray tree fails as well.
        const bool treeOk = entry.look.graph ? tree && tree->graph() : !tree;
        // The missing component is tested before its type is read. Build leaves the agent
        // disabled, so the test asks whether it is there, not whether it is enabled.
        if (!staff || staff->StaffType() != entry.look.type || !go->GetComponent<eng::NavMeshAgent>() ||
            !treeOk)
            findings.push_back(std::string("staff template ") + ObjectPoolItemTypes::NameOf(entry.item) +
                               " is incomplete");
        // Destroyed inside the loop, so the trial bodies don't pile up in the scene.
        eng::Object::Destroy(go);
    }
    return findings;
}

}  // namespace cafe::content
