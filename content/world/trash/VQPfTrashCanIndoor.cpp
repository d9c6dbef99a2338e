#include "game/world/trash/VQPfTrashCanIndoor.h"

#include "content/world/WorldModels.h"
#include "content/world/trash/TrashCanParts.h"
#include "content/world/trash/TrashCanTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

namespace cafe::content {

// A grey open bin with a dark liner folded over its rim.
eng::GameObject* BuildVQPfTrashCanIndoor(eng::Transform* parent) {
    constexpr eng::Vector3 kSize{0.45f, 0.8f, 0.45f};
    eng::BuildScope scope;
    auto* go = eng::GameObject::Create("VQPfTrashCanIndoor", parent);
    WorldModels::Place("Models/TrashCans", "TrashCanIndoor", go->transform());
    auto* can = go->AddComponent<VQPfTrashCanIndoor>();
    AddTrashCanParts(go, *can, kSize);
    return go;
}

}  // namespace cafe::content
