// The phone as the director opens, uses and closes it, on the real template.
#include <gtest/gtest.h>

#include "OrderAppFixture.h"
#include "engine/tween/Tween.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/ui/dialogs/VQPfUIGuideNotEnoughEnergy.h"
#include "game/ui/tabs/VQPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"

namespace cafe::test {
namespace {

using Param = VQCityChangeParam;

// A page of the app's tree that raises events the way its Part's pages do.
class ProbePage : public VQPfUIOrderAppPageBase {
public:
    // Makes the protected raise call reachable, so a test can send any event type through the app
    // with a value of its choice.
    void Raise(Event type, const Param& p1) { _RaiseCityChanged(type, p1); }
    // Follows the order check, charge, report. A refusal returns before the money or the event is
    // touched, and the event carries the negative price because it reports a change, not a cost.
    bool SpendMoney(float price) {
        if (!_HasEnoughMoney(price)) return false;
        _ChargeMoney(price);
        _RaiseMoneyEarning(-price);
        return true;
    }
    // Only checks the energy and never charges it. The message key becomes the reason text of the
    // guide that opens on a shortage.
    bool SpendEnergy(int price) { return _HasEnoughEnergy(price, "MessageNoEnergyReasonHire"); }
};

class OrderAppShell : public OrderAppTest {
protected:
    // The app's Manage page, reached through its tab.
    VQPfUIOrderAppPageBase* Page(Tab main, Tab sub) const {
        // With sub as None the main tab's own page is returned, otherwise the page below it. Null
        // when no app is open.
        VQPfUIOrderAppPageBase* m = director.app ? director.app->SubPageOf(main) : nullptr;
        return m && sub != Tab::None ? m->SubPageOf(sub) : m;
    }
    // A probe page hung into the app as the raiser of an event, with its parent's wiring.
    ProbePage* Probe(Tab main) {
        // The app must have been launched, because the parent page is used without a null check.
        VQPfUIOrderAppPageBase* parent = Page(main, Tab::None);
        auto* go = eng::GameObject::Create("Probe", parent->transform());
        auto* probe = go->AddComponent<ProbePage>();
        eng::Ref<VQPfUIOrderAppPageBase> to(parent);
        // A component added by hand has no router wiring, so its events are passed to the parent's
        // handler here. The Ref turns empty if the parent is destroyed first, and the event is
        // then dropped.
        probe->EventCityChanged = [to](VQPfUIOrderAppPageBase* p, Event t, const Param& a, const Param& b,
                                       const Param& c) {
            if (auto* me = to.Get()) me->EventCityChanged(p, t, a, b, c);
        };
        return probe;
    }
};

TEST_F(OrderAppShell, LaunchShowsTheStoreAndTellsTheDirectorOfTheShownPagesOnceVisible) {
    director.Launch(Tab::Store, Tab::None);
    ASSERT_NE(director.app, nullptr);
    Frame();
    EXPECT_EQ(director.log, (std::vector<std::string>{"taken", "shown"}));
    EXPECT_TRUE(director.app->IsShowing());
    EXPECT_EQ(director.app->CurrentTabPage()->TabPageType(), Tab::Store);
    EXPECT_EQ(Store()->CurrentTabPage()->TabPageType(), Tab::Store_Procuct);
    std::vector<Tab> seen;
    // Events that arrive before the dialog is on screen are skipped. What remains must be one show
    // for the main page and then one for its first sub page.
    for (const auto& e : director.Of(Event::OrderApp_OnShowPage))
        if (e.visible) seen.push_back(e.page);
    EXPECT_EQ(seen, (std::vector<Tab>{Tab::Store, Tab::Store_Procuct}));
    // The app's own root is a page too, but must never report itself, whether visible or not.
    for (const auto& e : director.Of(Event::OrderApp_OnShowPage)) {
        EXPECT_NE(e.page, Tab::OrderAppMain);
    }
}

TEST_F(OrderAppShell, SecondLaunchSwitchesOnlyTheMainTab) {
    director.Launch(Tab::Store, Tab::None);
    Frames(30);
    director.Launch(Tab::Manage, Tab::Manage_MenuPrice);
    Frames(30);
    EXPECT_EQ(director.app->CurrentTabPage()->TabPageType(), Tab::Manage);
    // The second launch asked for the menu price page, yet Manage stands on its default, License,
    // because a launch with the app open passes on only the main tab.
    EXPECT_EQ(director.app->CurrentTabPage()->CurrentTabPage()->TabPageType(), Tab::Manage_License);
    EXPECT_EQ(director.log, (std::vector<std::string>{"taken", "shown"}));
}

TEST_F(OrderAppShell, ExitCallsBackAtOnceRaisesClosingAfterAndReturnsToThePoolAfterTheSlide) {
    director.Launch(Tab::Store, Tab::None);
    Frames(40);
    // The exit callback sets director.app to null, so the pointer is kept here to follow the app
    // back into the pool.
    VQPfUIOrderApp* app = director.app;
    const eng::Vector3 rest = app->RestPosition();
    // After 40 frames the slide-in must have settled to within half a unit of the rest position.
    EXPECT_NEAR(app->MovePivot()->localPosition().y, rest.y, 0.5f);
    TapButton(app->ExitButton());
    // Checked straight after the tap, with no further frames: the director's callback runs before
    // the closing event, and neither waits for the slide out.
    EXPECT_EQ(director.log, (std::vector<std::string>{"taken", "shown", "exit", "closing"}));
    EXPECT_EQ(director.app, nullptr);
    EXPECT_FALSE(app->IsObjectPooled());
    // The app returns to the pool only when the slide has ended: not yet after 12 more frames, but
    // by 32.
    Frames(12);
    EXPECT_FALSE(app->IsObjectPooled()) << "still sliding";
    Frames(20);
    EXPECT_TRUE(app->IsObjectPooled());
}

TEST_F(OrderAppShell, RelaysEveryEventAndFloatsChangeTextsAndSwitchesToTheBank) {
    director.Launch(Tab::Store, Tab::None);
    Frames(30);
    ProbePage* probe = Probe(Tab::Manage);
    // One raised event and what should follow: whether a text floats up, its wording, and whether
    // it moves down in red or up in green.
    struct Case {
        Event type;
        Param value;
        bool text;
        std::string shown;
        bool down;
    };
    // Changes that are zero or too small to show, such as -0.004, are relayed but give no text. A
    // loss of 25.2 reads -$25.2 and sinks in red, a gain of 10 energy reads +10 in green. The
    // recipe price change shows that relaying does not depend on the type.
    const Case cases[] = {
        {Event::OrderApp_MoneyEarning, Param::Float(-0.004f), false, "", false},
        {Event::OrderApp_MoneyEarning, Param::Float(-25.2f), true, "-$25.2", true},
        {Event::OrderApp_EnergyEarning, Param::Int(10), true, "+10", false},
        {Event::OrderApp_EnergyEarning, Param::Int(0), false, "", false},
        {Event::Cafe_RecipePriceChanged, Param::Enum(VQInteractableType::VQRecipeType::CoffeeLatte), false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        director.events.clear();
        probe->Raise(c.type, c.value);
        ASSERT_EQ(director.events.size(), 1u) << "relayed whatever the type";
        EXPECT_EQ(director.events[0].param1, c.value);
        Frame();
        std::vector<VQPfUIEffectMoneyEarningText*> texts;
        for (auto* t : eng::FindObjectsOfType<VQPfUIEffectMoneyEarningText>())
            if (t->IsShowing()) texts.push_back(t);
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(texts[0]->Text(), c.shown);
            EXPECT_EQ(texts[0]->MovesDown(), c.down);
            const eng::Color want = c.down ? eng::Color{1, 0, 0, 1} : eng::Color{0, 1, 0, 1};
            EXPECT_EQ(texts[0]->TextColor().r, want.r);
            EXPECT_EQ(texts[0]->TextColor().g, want.g);
            // Removes the text at once, so the next case counts only its own.
            texts[0]->DestroySelf(0, 0);
        }
    }
    // Besides being relayed, this event makes the app itself switch, to the main tab named in its
    // parameter.
    probe->Raise(Event::OrderApp_MoveMainTab, Param::Enum(Tab::Bank));
    EXPECT_EQ(director.app->CurrentTabPage()->TabPageType(), Tab::Bank);
}

TEST_F(OrderAppShell, MoneyShortageShowsOnlyTheMessageAndEnergyShortageTheGuideThatLeadsToTheBank) {
    director.Launch(Tab::Store, Tab::None);
    Frames(30);
    ProbePage* probe = Probe(Tab::Manage);
    SetMoney(10);
    director.events.clear();
    // 10 money against a price of 10.5: refused with the money unchanged, no event raised and a
    // single message on screen.
    EXPECT_FALSE(probe->SpendMoney(10.5f));
    EXPECT_FLOAT_EQ(Money(), 10);
    EXPECT_TRUE(director.events.empty());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough money"}));
    for (auto* m : eng::FindObjectsOfType<VQPfUIEffectInformMessage>()) {
        if (m->IsShowing()) {
            EXPECT_FLOAT_EQ(m->ShowingDuration(), 1.0f);
        }
    }
    // A price equal to the balance is allowed and leaves exactly 0.
    EXPECT_TRUE(probe->SpendMoney(10));
    EXPECT_FLOAT_EQ(Money(), 0);
    ASSERT_EQ(director.Of(Event::OrderApp_MoneyEarning).size(), 1u);

    // 3 energy against a price of 5: here a guide opens, where a lack of money gives only a
    // message.
    services->Archive()->Items().SetEnergy(3);
    EXPECT_FALSE(probe->SpendEnergy(5));
    auto guides = eng::FindObjectsOfType<VQPfUIGuideNotEnoughEnergy>();
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->TextReason()->text(), VQLocaleHandler::Instance()->GetLocalizedString("MessageNoEnergyReasonHire"));
    // The guide needs time to finish appearing before its button takes a tap.
    Frames(40);
    TapButton(guides[0]->ButtonMoveToBank());
    Frames(2);
    EXPECT_EQ(director.app->CurrentTabPage()->TabPageType(), Tab::Bank);
    // Neither the refusal nor the move to the bank uses up energy.
    EXPECT_EQ(services->Archive()->Items().Energy(), 3);
}

TEST_F(OrderAppShell, SwitchingTabsSlidesAndTheCurrentTabOrAnUnknownOneChangesNothing) {
    director.Launch(Tab::Store, Tab::None);
    Frames(30);
    VQPfUIOrderAppPageStore* store = Store();
    director.events.clear();
    // Asking for the tab that is already open returns its page but raises no event, so it does not
    // count as a new show.
    EXPECT_EQ(store->SetActiveTabMenu(Tab::Store_Procuct), store->SubPageOf(Tab::Store_Procuct));
    EXPECT_TRUE(director.events.empty());
    // Bank_Bank is not a tab of the store, so the call returns null and the current page stays.
    EXPECT_EQ(store->SetActiveTabMenu(Tab::Bank_Bank), nullptr);
    EXPECT_EQ(store->CurrentTabPage()->TabPageType(), Tab::Store_Procuct);

    store->SetActiveTabMenu(Tab::Store_Furniture);
    VQPfUIOrderAppPageBase* furniture = store->SubPageOf(Tab::Store_Furniture);
    VQPfUIOrderAppPageBase* products = store->SubPageOf(Tab::Store_Procuct);
    EXPECT_TRUE(furniture->IsPageShown());
    // During the slide both pages are shown; the old one is hidden only when its way out is over,
    // which 20 frames cover.
    EXPECT_TRUE(products->IsPageShown()) << "leaving over 0.25 s";
    Frames(20);
    EXPECT_FALSE(products->IsPageShown());
}

class OrderAppShellWithTask : public OrderAppShell {
protected:
    // Set in the constructor because the task table is filled during SetUp, before the test body
    // runs.
    OrderAppShellWithTask() { taskIndicator = true; }
};

TEST_F(OrderAppShellWithTask, TaskHintPointsAtTheStoreTabAFrameAfterEnableAndGoesWhenTheTabOpens) {
    // Launched on the bank so that the store, where the task's chocolate cake is ordered, is not
    // the open tab. The hint is absent right after the launch, present two frames later, and gone
    // within the call that opens the store.
    director.Launch(Tab::Bank, Tab::None);
    EXPECT_EQ(director.app->TabHintHand(), nullptr);
    Frames(2);
    ASSERT_NE(director.app->TabHintHand(), nullptr);
    EXPECT_EQ(director.app->TutorialTargetTab(), Tab::Store);
    director.app->SetActiveTabMenu(Tab::Store);
    EXPECT_EQ(director.app->TabHintHand(), nullptr);
}

}  // namespace
}  // namespace cafe::test
