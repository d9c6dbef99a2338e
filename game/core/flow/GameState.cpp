/*
 * Works out coin totals from the shared static counters and resets them in widening steps: level,
 * game, then everything.
 */
#include "game/core/flow/GameState.h"

#include <cmath>

namespace cafe {

void GameState::SetLevelAccuracy(float value) {
    float v = value < 0.f ? 0.f : (value > 1.f ? 1.f : value);
    // NaN fails both comparisons of the clamp and would pass through; only NaN differs from
    // itself.
    if (!(v == v)) v = 0.f;
    // Cuts rather than rounds: 0.87 becomes 0.8.
    _levelAccuracy = std::trunc(v * 10.f) / 10.f;
}

int GameState::GetBonusCoinsByAccuracy() {
    // 100 coins at accuracy 0.5 give a bonus of 50; a fraction is dropped.
    return static_cast<int>(_GetCoinsMultiplied() * (GetAccuracyBonusRate() - 1.f));
}

float GameState::GetTotalCollectedCoins(bool applyAD) {
    float total = _GetCoinsMultiplied() + float(GetBonusCoinsByAccuracy());
    return applyAD ? total * CollectedCoinADMultiplier : total;
}

// Leaves the level state, the in-play flag and the next scene alone; ResetAll covers those.
void GameState::ClearForLevel() {
    CollectedCoinADMultiplier = 1;
    CollectedCellCount = 0;
    PlayTimeInLevel = 0;
    CurrentRewardCoins = 0;
    _collectedOriginalCoins = 0;
    CollectedCoinMultiplier = 1;
    _levelAccuracy = 0;
    FailTask = 0;
    CurrentVirtualLevelIndex = 0;
    CurrentRealLevelIndex = 0;
    GameResult.Cleanup();
}

void GameState::ClearForGame() {
    PlayTimeInLevel = 0;
    ClearForLevel();
}

void GameState::ResetAll() {
    ClearForGame();
    _gameState = State::None;
    _isGamePlaying = false;
    _wendrickSDKInitialized = false;
    NextSceneToLoad.clear();
    TempOrderAppCartRef = nullptr;
    RewardVideoOnShowing = false;
    FailReason = "FAIL";
    GameMode = DescriptorElement::VQGameMode::Normal;
}

}  // namespace cafe
