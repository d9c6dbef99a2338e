// The real game booted headless into the play scene: the director rebuilds the shipped cafe, and
// a day's reload brings back what was saved, exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PlayBootTest.h"
#include "engine/core/Scene.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/GameState.h"
#include "game/core/flow/VQSceneManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/director/main/VQTaskMyGameMain.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/objects/VQPfContainerBox.h"

namespace cafe {
namespace {

class DirectorBootTest : public test::PlayBootTest {
protected:
    void WaitForPlay() override {
        PlayBootTest::WaitForPlay();
        director = eng::FindObjectOfType<VQTaskMyGameMain>();
    }

    // Saved box IDs, and the IDs of the boxes standing in the world.
    static std::multiset<uint64_t> SavedBoxes() {
        std::multiset<uint64_t> out;
        for (const auto& [id, info] : Cafe()->StockContainerBox().GetAllStocks())
            out.insert(id);
        return out;
    }
    static std::multiset<uint64_t> WorldBoxes() {
        std::multiset<uint64_t> out;
        for (VQPfContainerBox* box : eng::FindObjectsOfType<VQPfContainerBox>())
            out.insert(box->ID());
        return out;
    }

    VQTaskMyGameMain* director = nullptr;
};

TEST_F(DirectorBootTest, TheDirectorRebuildsTheShippedCafeAndAReloadBringsItBackOnce) {
    ASSERT_EQ(ActiveScene(), "scene_play");
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsCafePrepared());
    VQPfCity* city = director->City();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(director->MainCharacter(), nullptr);
    // Standing on the floor: the body's skin lifts it a little above the start point.
    const eng::Vector3 at = director->MainCharacter()->transform()->position();
    const eng::Vector3 start = city->GetStartingPosition();
    EXPECT_NEAR(at.x, start.x, 1e-3f);
    EXPECT_NEAR(at.z, start.z, 1e-3f);
    EXPECT_NEAR(at.y, start.y, 0.1f);
    EXPECT_TRUE(GameState::IsGamePlaying());
    EXPECT_EQ(SavedBoxes().size(), 1u);  // the free bean box
    EXPECT_EQ(WorldBoxes(), SavedBoxes());

    // The day's end cleans the world up and reloads the scene.
    VQGameManager::Instance()->Cleanup();
    VQSceneManager::LoadPlay();
    Frame();
    WaitForPlay();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsCafePrepared());
    EXPECT_EQ(SavedBoxes().size(), 1u);
    EXPECT_EQ(WorldBoxes(), SavedBoxes());
    EXPECT_EQ(eng::FindObjectsOfType<VQPfCity>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<VQPfCharacterPlayer>().size(), 1u);
}

}  // namespace
}  // namespace cafe
