#include "game/world/managers/VQGameManagerBase.h"

namespace cafe {

void VQGameManagerBase::StartGame() {
    _gameStarted = true;
    _OnStartGame();
}

void VQGameManagerBase::StopGame() {
    _gameStarted = false;
    _OnStopGame();
}

}  // namespace cafe
