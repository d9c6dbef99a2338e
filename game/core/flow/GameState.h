#pragma once
// Session-wide play state, never saved: the level state, the in-play flag, the scene being
// loaded, level indices and the template's per-level counters.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/core/flow/GameStateResult.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQPfUIOrderAppCart;

class GameState {
public:
    enum class State : int32_t {
        None = 0,
        Prepare = 1,
        BeforePlaying = 2,
        Playing = 3,
        Pause = 4,
        Revive = 5,
        GameOver = 6,
        PassLevel = 7,
    };

    static State gameState() { return _gameState; }
    static void SetGameState(State s) { _gameState = s; }
    static bool IsGamePlaying() { return _isGamePlaying; }
    static void SetIsGamePlaying(bool v) { _isGamePlaying = v; }
    static bool WendrickSDKInitialized() { return _wendrickSDKInitialized; }
    static void SetWendrickSDKInitialized(bool v) { _wendrickSDKInitialized = v; }
    static float CollectedOriginalCoins() { return _collectedOriginalCoins; }
    static void SetCollectedOriginalCoins(float v) { _collectedOriginalCoins = v; }
    static float LevelAccuracy() { return _levelAccuracy; }
    // Clamped to 0..1 and cut to one decimal, in float32.
    static void SetLevelAccuracy(float value);

    static inline std::string NextSceneToLoad;
    // The store page's cart while it is shown; a handle, so a destroyed cart reads null.
    static inline eng::Ref<eng::Object> TempOrderAppCartRef;
    static inline bool RewardVideoOnShowing = false;
    static inline float PlayTimeInLevel = 0;
    static inline float CurrentRewardCoins = 0;
    static inline float CollectedCoinMultiplier = 1;
    static inline float CollectedCoinADMultiplier = 1;
    static inline int CollectedCellCount = 0;
    static inline std::string FailReason = "FAIL";
    static inline int FailTask = 0;
    static inline int CurrentVirtualLevelIndex = 0;
    static inline int CurrentRealLevelIndex = 0;
    static inline DescriptorElement::VQGameMode GameMode = DescriptorElement::VQGameMode::Normal;
    static inline GameStateResult GameResult;

    static float _GetCoinsMultiplied() { return _collectedOriginalCoins * CollectedCoinMultiplier; }
    static float GetAccuracyBonusRate() { return _levelAccuracy + 1.f; }
    static int GetBonusCoinsByAccuracy();
    static float GetTotalCollectedCoins(bool applyAD);
    static void ClearForLevel();
    static void ClearForGame();
    // Every value back to its start value (tests; the app never restarts its session).
    static void ResetAll();

private:
    static inline State _gameState = State::None;
    static inline bool _isGamePlaying = false;
    static inline bool _wendrickSDKInitialized = false;
    static inline float _collectedOriginalCoins = 0;
    static inline float _levelAccuracy = 0;
};

}  // namespace cafe
