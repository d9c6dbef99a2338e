#include "game/core/flow/VQLevelMapBase.h"

#include "game/core/flow/GameState.h"
#include "game/core/hub/Managers.h"

namespace cafe {

bool VQLevelMapBase::PrepareLevel() {
    bool bonus = false;
    if (Managers::HasInstance() && Managers::Instance()->Level()) {
        bonus =
            Managers::Instance()->Level()->IsCurrentLevelBonus(LevelManager::VQVirtualLevelType::MainPlay);
    }
    GameState::SetGameState(GameState::State::Prepare);
    return !bonus;
}

eng::Routine VQLevelMapBase::CoroutineStartLevel() {
    _isLevelStarted = true;
    co_await eng::NextFrame{};
}

}  // namespace cafe
