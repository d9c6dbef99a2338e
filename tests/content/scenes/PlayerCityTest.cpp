/*
 * Loads the player-city scene over a temporary data folder, checks its starting state, then runs
 * frames until a customer is seen shopping. The fixture does the loading in SetUp, so the test
 * begins on a scene that has already run one frame. World state is reached through the game
 * manager singleton, which must exist before its stock and customer managers are read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/core/CoreContent.h"
#include "content/scenes/PlayerCityDirector.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

// The player demo on its own, as "--demo player" opens it.
class PlayerCityTest : public eng::test::EngineTest {
protected:
    // The data folder is set before the content is registered and the scene loaded, so the cafe
    // the demo saves lands in the temporary directory, where the test looks for it.
    void SetUp() override {
        EngineTest::SetUp();
        eng::DataFolder::SetPath(dir.Path());
        content::RegisterCoreContent();
        eng::SceneManager::LoadScene(content::kScenePlayerCity);
        eng::SceneManager::ProcessPendingLoad();
        Frame();
    }
    test::TempDir dir;
};

TEST_F(PlayerCityTest, ThePlayerStandsInTheOpenCafeAndCustomersWalkIn) {
    auto* director = eng::FindObjectOfType<content::PlayerCityDirector>();
    ASSERT_NE(director, nullptr);
    VQPfCity* city = director->City();
    ASSERT_NE(city, nullptr);
    auto* player = eng::FindObjectOfType<VQPfCharacterPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_LT(eng::Math::Distance(player->transform()->position(), city->GetStartingPosition()), 0.1f);
    ASSERT_TRUE(VQGameManager::HasInstance());
    VQGameManager* world = VQGameManager::Instance();
    EXPECT_EQ(world->Stock()->GetAllTables().Count(), 2u);
    EXPECT_TRUE(world->Stock()->HasRecipeToPurchase());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "player_city"))
        << "the demo keeps its cafe apart from the game's save";

    // Within a minute of game time someone has come in to shop.
    bool cameIn = false;
    // The limit is 3600 frames, a minute at 60 frames a second; a customer found earlier ends the
    // loop through cameIn.
    for (int i = 0; i < 3600 && !cameIn; ++i) {
        Frame();
        for (IVQPfNPCCustomer* c : world->Customer()->AllCustomers()) {
            auto* customer = dynamic_cast<VQPfNPCCustomer*>(c);
            if (customer && !customer->IsObjectPooled() &&
                customer->CurrentStatus() == VQCustomerStatus::PurchaseStock)
                cameIn = true;
        }
    }
    EXPECT_TRUE(cameIn);
    // This size counts all entries in the list, without the pooled and status filter applied in
    // the loop.
    EXPECT_GE(world->Customer()->AllCustomers().size(), 2u);
}

}  // namespace
}  // namespace cafe
