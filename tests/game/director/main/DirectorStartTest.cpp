// The day's start: HUD wiring, the first-run intro cards and input, and the complete step.
#include "DirectorTestKit.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/vocabulary/VQTutorialID.h"

namespace cafe::test {
namespace {

// Each test builds the controller first, then the level, runs some frames and reads back the cards
// created, the show counts kept in the archive, and the HUD and input state. The order matters
// because BuildLevel hands over a controller only when one already exists. Count and Card just
// read, so they can be called at any point after the level has started.
class DirectorStartTest : public DirectorTest {
protected:
    int Count(VQTutorialID::TutorialID id) const {
        return services->Archive()->Tutorial().GetTutorialShowCountForTutorialID(int(id));
    }
    RecordingIntroCard* Card(VQObjectPoolItemType type) const {
        for (const auto& ref : cards) {
            // Closing a card destroys its object but leaves its entry in the list, so the
            // reference is tested before the type is read.
            RecordingIntroCard* c = ref.Get();
            if (c && c->ObjectItemType() == type) return c;
        }
        return nullptr;
    }
};

using TID = VQTutorialID::TutorialID;
using P = VQObjectPoolItemType;

TEST_F(DirectorStartTest, FirstRunShowsBothCardsInTurnWithInputOffUntilTheyClose) {
    BuildController();
    BuildLevel();
    StartLevel(30);
    RecordingIntroCard* first = Card(P::VQPfUIInitialIntroductionScreen);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->shown);
    EXPECT_EQ(Card(P::VQPfUIInitialIntroductionTaskScreen), nullptr);
    EXPECT_EQ(Count(TID::InitialIntroductionGameScreen), 1);  // raised before the player closes it
    EXPECT_EQ(Count(TID::InitialIntroductionTaskScreen), 0);
    EXPECT_TRUE(GameState::IsGamePlaying());
    EXPECT_EQ(hud->nextTaskShown, std::optional<bool>(false));
    EXPECT_FALSE(InputOn());

    first->Close();
    // The second card is expected from the start routine a few frames after the first card's exit
    // callback, not inside Close itself.
    Frames(5);
    RecordingIntroCard* second = Card(P::VQPfUIInitialIntroductionTaskScreen);
    ASSERT_NE(second, nullptr);
    // These are the numbers RecordingHUD returns from NextTask_GetPosition, so the card was placed
    // by asking the HUD for its task panel. Change both places together.
    EXPECT_EQ(second->panelPosition, std::optional<eng::Vector3>(eng::Vector3{300, 900, 0}));
    EXPECT_EQ(Count(TID::InitialIntroductionTaskScreen), 1);
    EXPECT_FALSE(InputOn());

    second->Close();
    Frames(5);
    EXPECT_TRUE(InputOn());
}

TEST_F(DirectorStartTest, LaterRunsShowNoCardAndSwitchInputOnAtOnce) {
    // Raising both counts before the level exists stands for a player who has already seen both
    // cards.
    services->Archive()->Tutorial().AddTutorialShowCountForTutorialID(int(TID::InitialIntroductionGameScreen),
                                                                      1);
    services->Archive()->Tutorial().AddTutorialShowCountForTutorialID(int(TID::InitialIntroductionTaskScreen),
                                                                      1);
    BuildController();
    BuildLevel();
    StartLevel(20);
    // An empty list proves that no card was ever created; Card returning null would also be true
    // of one created and then destroyed.
    EXPECT_TRUE(cards.empty());
    EXPECT_TRUE(InputOn());
}

TEST_F(DirectorStartTest, AClosedAppAfterTheFirstCardShowsOnlyTheTaskCardNextTime) {
    BuildController();
    BuildLevel();
    StartLevel(30);
    ASSERT_NE(Card(P::VQPfUIInitialIntroductionScreen), nullptr);
    // The first card is left open on purpose. Its count went to 1 when it was shown, so the next
    // start skips it, while the task card's count is still 0. Reload empties the card list, so the
    // null check below speaks of the new start alone.
    Reload(30);
    EXPECT_EQ(Card(P::VQPfUIInitialIntroductionScreen), nullptr);
    EXPECT_NE(Card(P::VQPfUIInitialIntroductionTaskScreen), nullptr);
}

TEST_F(DirectorStartTest, HUDButtonsAreWiredOnlyThroughTheWholeChainAndUnwiredByTheCompleteStep) {
    BuildLevel();  // no controller: the chain is broken
    level->PrepareLevel();
    EXPECT_FALSE(director->IsHUDWired());
    eng::Object::Destroy(level->gameObject());
    Frame();

    BuildController();
    BuildLevel();
    StartLevel(30);
    EXPECT_TRUE(director->IsHUDWired());
    EXPECT_TRUE(static_cast<bool>(hud->launch));
    EXPECT_TRUE(static_cast<bool>(hud->money));
    EXPECT_TRUE(static_cast<bool>(world->Stock()->OnAvailableRecipeChanged));

    // A scale other than 1 is set first, because the final check would otherwise pass even if the
    // complete step never touched it.
    eng::Time::SetTimeScale(0.5f);
    director->ProcessTaskFail();
    Frames(3);
    EXPECT_FALSE(static_cast<bool>(hud->launch));
    EXPECT_FALSE(static_cast<bool>(hud->energy));
    EXPECT_FALSE(static_cast<bool>(hud->skin));
    EXPECT_FALSE(static_cast<bool>(world->Stock()->OnAvailableRecipeChanged));
    EXPECT_FALSE(GameState::IsGamePlaying());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(DirectorStartTest, TheEnergyCounterComesFromTheHUD) {
    BuildController();
    // UIEnergy returns whatever component is stored here, so the HUD itself serves as a
    // recognisable pointer to compare with.
    hud->energyCounter = hud;
    BuildLevel();
    level->PrepareLevel();
    EXPECT_EQ(director->GameController_GetUIEnergy(), hud);
}

TEST_F(DirectorStartTest, EmptyShelvesShowTheNoStockTipOnlyAfterTheOpenCafeHint) {
    BuildController();
    BuildLevel();
    // The level is prepared but not started, so the link from the stock to the HUD tips has to
    // exist after preparation alone.
    level->PrepareLevel();
    world->Stock()->RefreshAvailableStockAndRecipe();
    EXPECT_TRUE(hud->tips.empty());
    services->Archive()->Tutorial().AddTutorialShowCountForTutorialID(int(TID::TaskOpenCafe), 1);
    world->Stock()->RefreshAvailableStockAndRecipe();
    ASSERT_EQ(hud->tips.size(), 1u);
    EXPECT_EQ(hud->tips[0], VQGameTipType::VQTipType::NoStock);
}

}  // namespace
}  // namespace cafe::test
