/*
 * Holds the start and stop steps for one sub-manager and two small helpers for spawners.
 */
#include "game/world/managers/VQGameManagerBase.h"

#include "game/core/helpers/RandomGenerator.h"

namespace cafe {

void VQGameManagerBase::StartGame() {
    _gameStarted = true;
    _OnStartGame();
}

void VQGameManagerBase::StopGame() {
    _gameStarted = false;
    _OnStopGame();
}

int VQGameManagerBase::_TakeAvoidancePriority(int& next) {
    const int priority = next;
    // 98 is followed by 99, and 99 by 50.
    next = next + 1 >= 100 ? 50 : next + 1;
    return priority;
}

float VQGameManagerBase::_RandomInterval(eng::Vector2 range) {
    // For a range of 4 to 10, a random value of 0.25 gives 5.5.
    return range.x + (range.y - range.x) * RandomGenerator::Instance().value();
}

}  // namespace cafe
