/*
 * Drives HUD widgets through their public calls and reads back what they display: the game tip
 * line, the next-task panel and the menu of action buttons. The first suite works through `hud`,
 * with its own two task rows added to the static tables. The second puts a bare action menu on the
 * fixture's canvas and records what its click callback delivers, so a test shows a list, taps a
 * button's screen point and compares the record. Tests that tap run a frame first and only then
 * ask for the point.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/static/VQStaticDataTaskInfo.h"
#include "game/ui/hud/VQPfUIInteractableActions.h"

// Gives the tests a way to the widgets' underscore members, which they read directly. It has to
// stand outside cafe::test, because a template of namespace eng can only be specialised from a
// namespace that encloses it. The tag is declared in place and needs no definition.
template <>
struct eng::Designer<struct HudWidgetsTestTag> {
    static eng::Text* TipText(cafe::VQPfUIGameTip& t) { return t._textGameTip.Get(); }
    static eng::Text* Plain(cafe::VQPfUINextTask& t) { return t._textTaskNoProgress.Get(); }
    static eng::Text* Counted(cafe::VQPfUINextTask& t) { return t._textTaskWithProgress.Get(); }
    static eng::GameObject* CountedRoot(cafe::VQPfUINextTask& t) { return t._rootWithProgress.Get(); }
    static cafe::VQPfUIProgressBarEx* Bar(cafe::VQPfUINextTask& t) { return t._progress.Get(); }
    static eng::Text* BarText(cafe::VQPfUIProgressBarEx& b) { return b._textCustom.Get(); }
};

namespace cafe::test {
namespace {

using W = eng::Designer<HudWidgetsTestTag>;
using Tip = VQGameTipType::VQTipType;
using Action = VQInteractableType::VQInteractionType;

class HudWidgets : public HudTest {
protected:
    // The fixture's own chain: a counted task and one without a count.
    void AdjustTables(VQStaticDataAssets& assets) override {
        // The base goes first, so that nothing it sets up can overwrite the rows set below.
        HudTest::AdjustTables(assets);
        VQStaticTaskInfoData counted;
        counted.TaskType = VQTaskType::VQTask::Task_CleanTable;
        // With a total of 4, a single clear reads "1 / 4" and fills the bar to 0.25.
        counted.TotalCount = 4;
        VQStaticTaskInfoData plain;
        plain.TaskType = VQTaskType::VQTask::Task_OpenCafe;
        // A total of zero is what makes the panel use its plain text and switch the counted root
        // off.
        plain.TotalCount = 0;
        // The table is created only when the base left none; an existing one is kept and just
        // given these rows.
        if (!assets.TaskInfo) assets.TaskInfo = std::make_shared<VQStaticDataTaskInfo>();
        // The order matters: the tests address the tasks by index, 0 for the counted one and 1 for
        // the plain one.
        assets.TaskInfo->SetRows({counted, plain});
    }
    // Expected texts are looked up by key at run time, so most checks don't depend on the wording
    // of a translation.
    static std::string Term(const char* key) { return VQLocaleHandler::Instance()->GetLocalizedString(key); }
};

// Tips are held one per kind, and the smallest kind held is the one displayed. OpenTheCafe
// therefore covers NoStock, and removing it brings NoStock back instead of emptying the line.
TEST_F(HudWidgets, TheTipOfTheSmallestKindShowsAndTheLineHidesWithoutOne) {
    BuildHud();
    hud->ShowAllUI(true);
    VQPfUIGameTip* tip = hud->UIGameTip();
    eng::Text* text = W::TipText(*tip);
    struct Step {
        bool set;
        Tip tip;
        Tip shown;
    };
    // Each step acts on the state the previous one left, so the rows can't be reordered. In the
    // sixth, removing OpenTheCafe takes away CloseCafeAndReview, since both share a kind, and
    // NoStock surfaces again.
    const Step steps[] = {
        {true, Tip::NoStock, Tip::NoStock},
        {true, Tip::OpenTheCafe, Tip::OpenTheCafe},
        {false, Tip::OpenTheCafe, Tip::NoStock},
        {true, Tip::OpenTheCafe, Tip::OpenTheCafe},
        {true, Tip::CloseCafeAndReview, Tip::CloseCafeAndReview},  // same kind: replaces it
        {false, Tip::OpenTheCafe, Tip::NoStock},                   // removes the kind's tip
        {false, Tip::NoStock, Tip::None},
    };
    for (const Step& s : steps) {
        if (s.set)
            hud->GameTip_SetCurrentTip(s.tip);
        else
            hud->GameTip_RemoveTip(s.tip);
        EXPECT_EQ(tip->CurrentType(), s.shown);
        EXPECT_EQ(tip->gameObject()->activeSelf(), s.shown != Tip::None);
        // With no tip the line is hidden, so its leftover text is of no interest.
        if (s.shown != Tip::None) {
            EXPECT_EQ(text->text(), Term(VQPfUIGameTip::TermOf(s.shown)));
        }
    }
    // Tips of two kinds are held before the clearing. If only the displayed one were dropped,
    // NoStock would surface and the type would not be None.
    hud->GameTip_SetCurrentTip(Tip::NoStock);
    hud->GameTip_SetCurrentTip(Tip::CloseCafeAndReview);
    hud->GameTip_RemoveAllTips();
    EXPECT_EQ(tip->CurrentType(), Tip::None);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(HudWidgets, TheNextTaskShowsItsDescriptionAndClearedOverTotal) {
    BuildHud();
    hud->ShowAllUI(true);
    VQPfUINextTask* task = hud->UINextTask();
    bool refresh = false;
    // One clear is counted before the panel is pointed at the task, so its first display already
    // has to show 1 of 4.
    Cafe()->Task().AddTaskClearCount(refresh, 0, {}, {}, {}, {}, false);
    hud->NextTask_SetCurrentTaskIndex(0);
    EXPECT_TRUE(W::CountedRoot(*task)->activeSelf());
    EXPECT_EQ(W::Counted(*task)->text(), Term("Task_CleanTable"));
    EXPECT_EQ(W::BarText(*W::Bar(*task))->text(), "1 / 4");
    // No frame has run since the index was set, so a bar that eased towards its value would still
    // be short of 0.25 here.
    EXPECT_FLOAT_EQ(W::Bar(*task)->DisplayedValue(), 0.25f) << "at once, not eased";
    hud->NextTask_SetCurrentTaskIndex(1);
    EXPECT_FALSE(W::CountedRoot(*task)->activeSelf());
    EXPECT_EQ(W::Plain(*task)->text(), Term("Task_OpenCafe"));
    // The two rows have the indices 0 and 1, so 9 names no task.
    hud->NextTask_SetCurrentTaskIndex(9);  // outside the chain: left as it was
    EXPECT_EQ(W::Plain(*task)->text(), Term("Task_OpenCafe"));
    hud->NextTask_Show(false);
    EXPECT_FALSE(task->IsVisible());
    // The panel still reports a position after it has been hidden.
    ASSERT_TRUE(hud->NextTask_GetPosition().has_value());
}

// Sets up an action menu with no player behind it. Whatever the menu invokes lands in `invoked`,
// in click order, and as each test gets a new fixture the record starts empty.
class HudActions : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        menu = content::BuildActionMenu(canvas->transform());
        // The sending component is ignored; action and parameter are stored as an ActionEntry, the
        // same form in which the menu is given its list.
        menu->OnInvokeInteractionType() = [this](eng::Component*, Action a, int32_t p) {
            invoked.push_back({a, p});
        };
    }
    // Returns the first n of five fixed actions, each with parameter 0. n must be from 0 to 5, the
    // size of the array. Shorter lists are prefixes of longer ones, so index 1 is BoxOpen and
    // index 2 is BoxThrowAway in all that reach that far.
    std::vector<VQPfUIInteractableActions::ActionEntry> List(int n) {
        const Action all[] = {Action::CommonPickUp, Action::BoxOpen, Action::BoxThrowAway,
                              Action::Price_SetPrice, Action::CommonDrop};
        std::vector<VQPfUIInteractableActions::ActionEntry> out;
        for (int i = 0; i < n; ++i)
            out.push_back({all[i], 0});
        return out;
    }
    VQPfUIInteractableActions* menu = nullptr;
    std::vector<VQPfUIInteractableActions::ActionEntry> invoked;
};

TEST_F(HudActions, ButtonsAreReusedSoFiveThreeFiveMakesNoNewOne) {
    menu->ShowInteractableButtons(List(5), false);
    EXPECT_EQ(menu->CreatedButtonCount(), 5);
    // Going from five to three leaves two buttons idle; the next list of five takes both back, so
    // the created count stays at 5.
    menu->ShowInteractableButtons(List(3), false);
    EXPECT_EQ(menu->CurrentButtons().size(), 3u);
    EXPECT_EQ(menu->IdleButtonCount(), 2u);
    menu->ShowInteractableButtons(List(5), false);
    EXPECT_EQ(menu->CreatedButtonCount(), 5);
    EXPECT_EQ(menu->IdleButtonCount(), 0u);
    // Reused buttons may have served another entry before, so action, title and parent are checked
    // again in list order.
    for (size_t i = 0; i < 5; ++i) {
        auto* b = menu->CurrentButtons()[i].Get();
        EXPECT_EQ(b->CustomDataInt, int(List(5)[i].Type));
        EXPECT_EQ(b->MainTitle(), VQLocaleHandler::Instance()->GetInteractableActionName(List(5)[i].Type));
        EXPECT_EQ(b->transform()->parent(), menu->RootMenu());
    }
    Frame();
    Tap(ScreenPoint(menu->CurrentButtons()[1]->GetCenterPoint()));
    ASSERT_EQ(invoked.size(), 1u);
    EXPECT_EQ(invoked[0].Type, Action::BoxOpen);
}

TEST_F(HudActions, TheAcceptOrderTitleNamesTheDrinkOnlyWithOne) {
    const auto recipe = VQInteractableType::VQRecipeType::CoffeeAmericano;
    // Both entries carry the same action and differ only in the parameter: a recipe's value in
    // one, 0 for no drink in the other.
    menu->ShowInteractableButtons(
        {{Action::Order_AcceptOrder, int32_t(recipe)}, {Action::Order_AcceptOrder, 0}}, false);
    const std::string pattern =
        VQLocaleHandler::Instance()->GetInteractableActionName(Action::Order_AcceptOrder);
    // Without a placeholder in the pattern, the check of the second title could not tell a filled
    // title from an unfilled one.
    ASSERT_NE(pattern.find("{0}"), std::string::npos);
    const std::string name = VQLocaleHandler::Instance()->NameOf(recipe);
    // This spells out the wording, so it depends on the loaded pattern reading "Accept {0}".
    EXPECT_EQ(menu->CurrentButtons()[0]->MainTitle(), "Accept " + name);
    EXPECT_EQ(menu->CurrentButtons()[1]->MainTitle(), pattern);
    Frame();
    Tap(ScreenPoint(menu->CurrentButtons()[0]->GetCenterPoint()));
    ASSERT_EQ(invoked.size(), 1u);
    EXPECT_EQ(invoked[0].Parameter, int32_t(recipe)) << "the parameter comes back with the click";
}

TEST_F(HudActions, AClickWhileTheMenuFoldsDoesNothing) {
    menu->ShowInteractableButtons(List(2), false);
    Frame();
    // The point is taken while the menu is still fully open, so the tap goes where the button was
    // before folding began.
    const eng::Vector2 at = ScreenPoint(menu->CurrentButtons()[0]->GetCenterPoint());
    menu->HideInteractableButtons(true);
    Tap(at);
    EXPECT_TRUE(invoked.empty());
    // The animated hide needs time to finish; only then is the menu's root switched off.
    Seconds(0.4f);
    EXPECT_FALSE(menu->RootMenu()->gameObject()->activeSelf());
}

TEST_F(HudActions, ThePlayersCallsThroughItsInterfaceShowAndHideTheButtons) {
    // The player holds the bar by its interface only; a bar that did not override it stayed empty.
    IVQPfUIInteractableActions* bar = menu;
    bar->ShowInteractableButtons({{Action::CommonPickUp, 0}, {Action::BoxOpen, 0}}, false);
    ASSERT_EQ(menu->CurrentButtons().size(), 2u);
    EXPECT_EQ(menu->CurrentButtons()[1]->CustomDataInt, int(Action::BoxOpen));
    EXPECT_TRUE(bar->ShowTutorialForActionMenu(Action::BoxOpen));
    EXPECT_EQ(bar->GetCurrentActionMenuForTutorialHand(), Action::BoxOpen);
    // Hiding without the animation takes effect inside the call, so the root is checked with no
    // frame in between.
    bar->HideInteractableButtons(false);
    EXPECT_FALSE(menu->RootMenu()->gameObject()->activeSelf());
}

// BoxPlaceItem repeats while held and has the default click sound turned off; BoxClose stands
// beside it as a button that doesn't repeat.
TEST_F(HudActions, HoldingPlaceItemsRepeatsAndTheReleaseClicksOnceMore) {
    menu->ShowInteractableButtons({{Action::BoxPlaceItem, 0}, {Action::BoxClose, 0}}, false);
    EXPECT_TRUE(menu->CurrentButtons()[0]->EnableContinuousClick());
    EXPECT_FALSE(menu->CurrentButtons()[0]->PlayDefaultClickSfx());
    EXPECT_FALSE(menu->CurrentButtons()[1]->EnableContinuousClick());
    Frame();
    const eng::Vector2 at = ScreenPoint(menu->CurrentButtons()[0]->GetCenterPoint());
    // Down and Up are sent separately with time between them, because the repeats come from the
    // length of the hold.
    Touch(eng::PointerPhase::Down, at);
    Frame();
    Seconds(0.65f);
    Touch(eng::PointerPhase::Up, at);
    Frame();
    // The click at release is part of the five, which leaves four for the 0.65 seconds of holding.
    EXPECT_EQ(invoked.size(), 5u);
    for (const auto& [a, p] : invoked)
        EXPECT_EQ(a, Action::BoxPlaceItem);
}

TEST_F(HudActions, TheHandPointsAtOneActionAndLeavesWithTheNextShow) {
    menu->ShowInteractableButtons(List(3), false);
    // BoxPlaceItem is not among the three listed actions, so there is no button to point at and
    // the call reports false.
    EXPECT_FALSE(menu->ShowTutorialForActionMenu(Action::BoxPlaceItem)) << "not shown";
    EXPECT_TRUE(menu->ShowTutorialForActionMenu(Action::BoxThrowAway));
    EXPECT_EQ(menu->GetCurrentActionMenuForTutorialHand(), Action::BoxThrowAway);
    ASSERT_NE(menu->Hand(), nullptr);
    // BoxThrowAway is the third entry, hence button 2.
    EXPECT_EQ(menu->Hand()->Target(), menu->CurrentButtons()[2]->GetCenterPoint());
    // The shorter list no longer holds BoxThrowAway; the hand goes and the reported action falls
    // back to None.
    menu->ShowInteractableButtons(List(2), false);
    EXPECT_EQ(menu->GetCurrentActionMenuForTutorialHand(), Action::None);
    EXPECT_EQ(menu->Hand(), nullptr);
}

}  // namespace
}  // namespace cafe::test
