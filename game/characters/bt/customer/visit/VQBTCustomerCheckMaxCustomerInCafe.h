#pragma once
// Fails while the cafe holds as many customers as it may.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

class VQBTCustomerCheckMaxCustomerInCafe : public eng::bt::Action {
public:
    void OnStart() override { _gameManager = VQGameManager::Instance(); }
    eng::bt::TaskStatus OnUpdate() override;

private:
    eng::Ref<VQGameManager> _gameManager;
};

}  // namespace cafe
