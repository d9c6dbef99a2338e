#pragma once
// A table with chairs built in code, each chair with its sitting and cleaning points and,
// unless left out, a food point on the table.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"

template <>
struct eng::Designer<struct TableRigTag> {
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

// `withFood[i]` false leaves chair i without its food point.
inline VQPfTableBase* BuildTestTable(const std::vector<bool>& withFood, uint64_t id = 77) {
    auto* go = eng::GameObject::Create("Table");
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider>();
    // The interactable base runs the creation hook only on a collider with a body.
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    std::vector<VQPfTableBase::_VQChairPair> pairs;
    for (size_t i = 0; i < withFood.size(); ++i) {
        auto* chairGo = eng::GameObject::Create("Chair" + std::to_string(i), go->transform());
        chairGo->AddComponent<eng::BoxCollider>();
        auto* sit = eng::GameObject::Create("_sittingPoint", chairGo->transform())->transform();
        auto* clean = eng::GameObject::Create("_cleaningPoint", chairGo->transform())->transform();
        auto* chair = chairGo->AddComponent<VQPfTableChairBase>();
        eng::Designer<TableRigTag>::SetChair(*chair, sit, clean);
        eng::Transform* food =
            withFood[i] ? eng::GameObject::Create("FoodPoint" + std::to_string(i), go->transform())->transform()
                        : nullptr;
        pairs.push_back({food, chair});
    }
    auto* table = go->AddComponent<VQPfTableBase>();
    eng::Designer<TableRigTag>::SetTable(*table, std::move(pairs));
    go->SetActive(true);
    table->SetID(id);
    return table;
}

}  // namespace cafe::test
