#include "content/characters/staff/StaffContent.h"

#include "content/characters/staff/StaffBody.h"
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

cafe::VQPfNPCStaffBase* AddBarista(eng::GameObject* go) {
    return go->AddComponent<cafe::VQPfNPCStaffBarista>();
}

// Shirt, apron and cap per barista, so the player tells them apart across the counter.
struct BaristaEntry {
    P item;
    StaffLook look;
};
const BaristaEntry kBaristas[] = {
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
};

}  // namespace

void RegisterStaffContent() {
    for (const BaristaEntry& entry : kBaristas) {
        const StaffLook look = entry.look;
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(entry.item), [look](eng::Transform* parent) {
            return StaffBody::Build(look, AddBarista, parent);
        });
    }
}

std::vector<std::string> CheckStaffContent() {
    std::vector<std::string> findings;
    for (const BaristaEntry& entry : kBaristas) {
        eng::GameObject* go = StaffBody::Build(entry.look, AddBarista, nullptr);
        auto* staff = go->GetComponent<cafe::VQPfNPCStaffBase>();
        if (!staff || staff->StaffType() != entry.look.type || !go->GetComponent<eng::NavMeshAgent>())
            findings.push_back(std::string("staff template ") + ObjectPoolItemTypes::NameOf(entry.item) +
                               " is incomplete");
        eng::Object::Destroy(go);
    }
    return findings;
}

}  // namespace cafe::content
