// Pointing at the current task, and the phone app: one open at a time, its closing and the events
// its pages raise, and the energy guide that leads to the bank.
#include "DirectorChainTestKit.h"
#include "game/characters/links/IVQPfUIGuideNotEnoughEnergy.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/managers/VQGameManagerStock.h"

// Runs the director on a five-task chain and checks where it points the player and how it reacts
// to the phone app. Play starts the chain and Report counts progress on a task, after which the
// director refreshes its arrow, hand or explanation; the kit's recorders keep these for
// inspection. Launching the app yields a recorder too: Raise sends page events to the director and
// Close runs the exit handler, and either can clear a price task. The energy guide is one more way
// into the app.
template <>
struct eng::Designer<struct GuidanceTestTag> {
    // Gives a bare desk its type without a prefab. The tag is declared simply by being named in
    // the specialization and needs no definition.
    static void SetType(cafe::VQPfInteractableObjectBase& o, cafe::VQInteractableType::VQType type) {
        o._interactableType = type;
    }
};

namespace cafe::test {
namespace {

using Event = DescriptorElement::VQCityChangeEventType;
using Tab = VQLocaleHandler::VQTabMenuItemType;
using R = VQInteractableType::VQRecipeType;

class RecordingEnergyGuide : public VQObjectPoolItemBase, public IVQPfUIGuideNotEnoughEnergy {
public:
    void SetReasonText(const std::string& text) override { reason = text; }
    void ShowDialogBox(bool pause, bool, std::function<void(bool)> onExit) override {
        paused = pause;
        exit = std::move(onExit);
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float, float) override { _ReturnToPoolOrDestroy(); }
    // Answers as the player would. The member is emptied before the handler runs, so a second
    // Answer would report nothing, and the object goes back to the pool only after the handler is
    // done.
    void Answer(bool toBank) {
        auto onExit = std::move(exit);
        exit = nullptr;
        if (onExit) onExit(toBank);
        DestroySelf(0, 0);
    }
    std::string reason;
    // True until ShowDialogBox writes it, so a later false proves what the director passed.
    bool paused = true;
    std::function<void(bool)> exit;
};

class GuidanceTest : public DirectorChainTest {
protected:
    // The positions matter, because the tests compare Current with these indexes. The phone tasks
    // at 0 and 2 show first and repeated guidance, the checkout between them needs two reports,
    // and the last task gives the price task something to move on to.
    std::vector<Row> Chain() const override {
        Row checkout = MakeRow(Task::Task_CheckoutCustomer, 2, T::CashierDesk_FrontDesk1);
        Row price = MakeRow(Task::Task_SetPriceOfMenu);
        // A price change is compared with this recipe, so a change to another one leaves the task
        // open.
        price.TargetRecipeType = R::CoffeeEspresso;
        return {
            MakeRow(Task::Task_OrderInventory, 1, T::FoodIngredient_CoffeeBean),  // 0
            checkout,                                                             // 1
            MakeRow(Task::Task_OrderInventory, 1, T::FoodIngredient_Milk),        // 2
            price,                                                                // 3
            MakeRow(Task::Task_CleanTable),                                       // 4
        };
    }
    void SetUp() override {
        DirectorChainTest::SetUp();
        RegisterRecorder<RecordingEnergyGuide>(P::VQPfUIGuideNotEnoughEnergy, guides);
    }
    // Reads the stored show count, which still tells that the explanation was given once its
    // dialog has gone.
    int Explained() const {
        return Tutorial().GetTutorialShowCountForTutorialID(int(TID::MenuButton_OrderApp));
    }
    VQPfFrontDesk* PlaceFrontDesk() {
        auto* desk = eng::GameObject::Create("FrontDesk1")->AddComponent<VQPfFrontDesk>();
        // The type is set before the desk is registered, so the stock manager gets it as front
        // desk 1 from the start.
        eng::Designer<GuidanceTestTag>::SetType(*desk, T::CashierDesk_FrontDesk1);
        world->Stock()->CashierDesk_Register(desk);
        return desk;
    }
    // Arrows that went back to the pool may remain in the list but are inactive, so the first
    // active one is the current guidance. Null means that nothing is being pointed at.
    RecordingTargetArrow* Arrow() const {
        for (const auto& a : *arrows)
            if (a && a->gameObject()->activeInHierarchy()) return a.Get();
        return nullptr;
    }
    RecordingHandClick* Hand() const {
        for (const auto& h : *hands)
            if (h && h->gameObject()->activeInHierarchy()) return h.Get();
        return nullptr;
    }
    Made<RecordingEnergyGuide> guides = NewList<RecordingEnergyGuide>();
};

TEST_F(GuidanceTest, TheFirstPhoneTaskExplainsTheButtonOnceAndLaterOnesOnlyPointAtIt) {
    Play();
    ASSERT_EQ(Current(), 0);
    EXPECT_EQ(Explained(), 1);
    EXPECT_EQ(explanations->size(), 1u);
    // On the first phone task the explanation takes the place of the hand.
    EXPECT_EQ(Hand(), nullptr);

    // One report clears task 0 and two clear the checkout task, whose count is 2, so the chain
    // then stands at the second phone task.
    Report(Task::Task_OrderInventory);
    Report(Task::Task_CheckoutCustomer);
    Report(Task::Task_CheckoutCustomer);
    ASSERT_EQ(Current(), 2);
    EXPECT_EQ(Explained(), 1);
    EXPECT_EQ(explanations->size(), 1u);
    RecordingHandClick* hand = Hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->clicking);
    EXPECT_TRUE(hand->flipped);
    EXPECT_EQ(hud->phoneShown, std::optional<bool>(true));

    // Opening the app takes the hand away.
    director->LaunchOrderApp(Tab::Store, Tab::None, nullptr);
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(GuidanceTest, ACheckoutTaskPointsAtItsDeskUntilTheFirstCountAndGoesWhenACheckoutStartsThere) {
    // The desk has to be registered by the time the checkout task becomes current, or the arrow
    // would have no target.
    VQPfFrontDesk* desk = PlaceFrontDesk();
    Play();
    Report(Task::Task_OrderInventory);
    ASSERT_EQ(Current(), 1);
    RecordingTargetArrow* arrow = Arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->target.Get(), desk->GetIndicatorPoint());
    EXPECT_TRUE(arrow->shown);

    // The player at a desk hides the arrow; leaving shows it again.
    director->TryToShowTargetIndicator(false);
    EXPECT_FALSE(arrow->shown);
    director->TryToShowTargetIndicator(true);
    EXPECT_TRUE(arrow->shown);

    // A checkout at another desk leaves the guidance; one at the task's desk removes it.
    director->TryToRemoveIndicatorForCashierDesk(T::CashierDesk_DriveThru1);
    EXPECT_EQ(Arrow(), arrow);
    director->TryToRemoveIndicatorForCashierDesk(T::CashierDesk_FrontDesk1);
    EXPECT_EQ(Arrow(), nullptr);

    // The first of two checkouts refreshes the guidance, which no longer points anywhere.
    Report(Task::Task_CheckoutCustomer);
    EXPECT_EQ(Chain_().GetTaskClearedCount(1), 1);
    // The arrow was already gone, so this shows that the refresh after 1 of 2 checkouts does not
    // bring it back.
    EXPECT_EQ(Arrow(), nullptr);
}

TEST_F(GuidanceTest, ASecondLaunchOnlySwitchesTheTabAndTheFirstCallerHearsTheExit) {
    Play();
    int first = 0, second = 0;
    // Counts only a call that carries an app, so an exit reported with null would leave first at 0
    // and fail the check.
    director->LaunchOrderApp(Tab::Store, Tab::None, [&first](eng::Component* app) { first += app ? 1 : 0; });
    ASSERT_EQ(apps->size(), 1u);
    RecordingOrderApp* app = apps->back().Get();
    director->LaunchOrderApp(Tab::Bank, Tab::Bank_Bank, [&second](eng::Component*) { ++second; });
    EXPECT_EQ(apps->size(), 1u);
    EXPECT_EQ(app->shows, 1);
    using TabPair = std::pair<Tab, Tab>;
    // The second launch asked for Bank_Bank, but an app that is already open is given the main tab
    // alone, with None as its sub tab.
    const std::vector<TabPair> tabs = {{Tab::Store, Tab::None}, {Tab::Bank, Tab::None}};
    EXPECT_EQ(app->tabs, tabs);

    app->Close();
    EXPECT_EQ(first, 1);
    // The second handler is dropped and not queued: a caller that finds the app open hears nothing
    // when it closes.
    EXPECT_EQ(second, 0);
    // The app is forgotten: the next launch opens one again, on its own tabs.
    director->LaunchOrderApp(Tab::Manage, Tab::Manage_MenuPrice, nullptr);
    RecordingOrderApp* again = apps->back().Get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tabs.back(), TabPair(Tab::Manage, Tab::Manage_MenuPrice));
    EXPECT_TRUE(again->IsShowing());
}

TEST_F(GuidanceTest, ASetPriceTaskClearsOnAPriceChangeOrOnClosingAfterThePricePageWasShown) {
    Play();
    RecordingOrderAppPage pricePage(Tab::Manage_MenuPrice);

    // The page seen during another task is forgotten when the app closes.
    RecordingOrderApp* app = OpenApp();
    app->Raise(Event::OrderApp_OnShowPage, {}, {}, &pricePage);
    app->Close();
    // Three completions move the chain from task 0 to the price task at index 3.
    Chain_().SetCurrentTaskComplete(true);
    Chain_().SetCurrentTaskComplete(true);
    Chain_().SetCurrentTaskComplete(true);
    ASSERT_EQ(Current(), 3);
    // Opened and closed without showing the page. If the mark from the first visit had survived,
    // this close would clear the task.
    app = OpenApp();
    app->Close();
    EXPECT_EQ(Current(), 3);

    // A page that is not visible is not counted as seen.
    pricePage.visible = false;
    app = OpenApp();
    app->Raise(Event::OrderApp_OnShowPage, {}, {}, &pricePage);
    app->Close();
    EXPECT_EQ(Current(), 3);

    // Another recipe's price does not count; the task's own does, at once; a float is ignored.
    app = OpenApp();
    app->Raise(Event::Cafe_RecipePriceChanged, VQCityChangeParam::Float(1001));
    app->Raise(Event::Cafe_RecipePriceChanged, VQCityChangeParam::Enum(R::CoffeeAmericano));
    EXPECT_EQ(Current(), 3);
    app->Raise(Event::Cafe_RecipePriceChanged, VQCityChangeParam::Enum(R::CoffeeEspresso));
    EXPECT_EQ(Current(), 4);
    app->Close();

    // Seen, then closed, without any change.
    Cafe()->Task().Cleanup();
    // The cleanup put the chain back at its start, so three completions are needed to reach the
    // price task again.
    for (int i = 0; i < 3; ++i)
        Chain_().SetCurrentTaskComplete(true);
    pricePage.visible = true;
    app = OpenApp();
    app->Raise(Event::OrderApp_OnShowPage, {}, {}, &pricePage);
    // Seeing the page clears nothing by itself; the mark takes effect when the app closes.
    EXPECT_EQ(Current(), 3);
    app->Close();
    EXPECT_EQ(Current(), 4);
}

TEST_F(GuidanceTest, TheEnergyGuideOpensOnceAndItsConfirmationOpensTheBank) {
    Play();
    using Reason = DescriptorElement::VQReasonNotEnoughEnergy;
    director->OnShowGuideForNotEnoughEnergy(Reason::SpeedUpOrder);
    // A second request while the guide is open must not stack another one on top.
    director->OnShowGuideForNotEnoughEnergy(Reason::SpeedUpOrder);
    ASSERT_EQ(guides->size(), 1u);
    RecordingEnergyGuide* guide = guides->back().Get();
    EXPECT_FALSE(guide->paused);
    guide->Answer(false);
    EXPECT_TRUE(apps->empty());

    // The first answer made the director forget the guide, so a new request opens one again, even
    // without a specific reason. This time the handler gets true, which launches the app.
    director->OnShowGuideForNotEnoughEnergy(Reason::None);
    ASSERT_FALSE(guides->empty());
    guides->back()->Answer(true);
    ASSERT_EQ(apps->size(), 1u);
    EXPECT_EQ(apps->back()->tabs.back(), std::make_pair(Tab::Bank, Tab::Bank_Bank));
}

}  // namespace
}  // namespace cafe::test
