/*
 * Checks that shuffling depends only on the swap count and the seeded random state, and that the
 * game state keeps its accuracy and reset rules. The game state is global, so its test resets it
 * before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/flow/GameState.h"
#include "game/core/util/UtilShuffler.h"

namespace cafe {
namespace {

TEST(UtilShuffler, ZeroSwapsKeepOrderAndShortListsDrawNothing) {
    EXPECT_EQ(UtilShuffler::GetShuffledListInt(5, 3, 0), (std::vector<int>{5, 6, 7}));
    // Touched before seeding, so that anything its creation does to the random state cannot
    // disturb the seed.
    RandomGenerator::Instance();
    eng::Random::InitState(3);
    auto before = eng::Random::State();
    std::vector<int> one{4};
    UtilShuffler::ShuffleList(one, 10);
    EXPECT_EQ(eng::Random::State(), before);
}

TEST(UtilShuffler, SameSeedGivesSameBag) {
    RandomGenerator::Instance();
    eng::Random::InitState(11);
    auto a = UtilShuffler::GetShuffledListInt(0, 10, 25);
    eng::Random::InitState(11);
    auto b = UtilShuffler::GetShuffledListInt(0, 10, 25);
    EXPECT_EQ(a, b);
    // Sorting shows that swaps only reorder: 0 to 9 are still there once each.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, UtilShuffler::GetShuffledListInt(0, 10, 0));
}

TEST(GameStateValues, AccuracyIsCutToOneDecimalAndClearKeepsState) {
    GameState::ResetAll();
    GameState::SetLevelAccuracy(0.99f);
    // Rounding would give 1.0 here; cutting gives 0.9.
    EXPECT_FLOAT_EQ(GameState::LevelAccuracy(), 0.9f);
    GameState::SetLevelAccuracy(-0.2f);
    EXPECT_FLOAT_EQ(GameState::LevelAccuracy(), 0.f);
    GameState::SetCollectedOriginalCoins(10);
    GameState::CollectedCoinMultiplier = 1.5f;
    GameState::SetLevelAccuracy(0.7f);
    EXPECT_EQ(GameState::GetBonusCoinsByAccuracy(), 10);
    GameState::SetGameState(GameState::State::Playing);
    GameState::NextSceneToLoad = "scene_play";
    GameState::ClearForLevel();
    EXPECT_EQ(GameState::gameState(), GameState::State::Playing);
    EXPECT_EQ(GameState::NextSceneToLoad, "scene_play");
    // The multiplier goes from 1.5 back to 1, while the state and the next scene survive the
    // clear.
    EXPECT_FLOAT_EQ(GameState::CollectedCoinMultiplier, 1.f);
    GameState::ResetAll();
}

}  // namespace
}  // namespace cafe
