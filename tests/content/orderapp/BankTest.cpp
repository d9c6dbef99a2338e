// The bank's two rewarded offers through the real phone: the ad stand-in that has no video, a
// scripted ad service that answers with chosen flags, and a saved video ticket.
#include <gtest/gtest.h>

#include "OrderAppFixture.h"
#include "game/core/fx/VQPfUIEffectMoneyEarningText.h"
#include "game/orderapp/bank/VQPfUIOrderAppPageBankBank.h"
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"
#include "ui/ScriptedAD.h"

namespace cafe::test {
namespace {

using AD = VQRewardElement::VQRewardADType;

// Opens the phone on the bank page with 5 money and 3 energy, the figures from which the expected
// totals in the tests are worked out.
class BankTest : public OrderAppTest {
protected:
    // Called while the base fixture sets itself up, so `scripted` must already have its value by
    // then; a later change has no effect on the hub.
    Managers* BuildServices() override {
        return scripted ? BuildTestHub<AudioManager, ScriptedAD>() : BuildTestHub();
    }
    void SetUp() override {
        OrderAppTest::SetUp();
        SetMoney(5);
        services->Archive()->Items().SetEnergy(3);
        // The page is opened once the balances are set, and the 30 frames give it time to finish
        // showing before a button is tapped.
        director.Launch(Tab::Bank, Tab::Bank_Bank);
        Frames(30);
    }
    // Walks from the app to the router of the bank tab and from there to its inner page. Null at
    // any stage gives null, so a test can assert on the result.
    VQPfUIOrderAppPageBankBank* Bank() const {
        auto* router = director.app ? director.app->SubPageOf(Tab::Bank) : nullptr;
        return router ? dynamic_cast<VQPfUIOrderAppPageBankBank*>(router->SubPageOf(Tab::Bank_Bank)) : nullptr;
    }
    // Any type other than FreeMoneyInBank yields the energy button. The page must be open, as
    // Bank() is used without a check.
    VQPfUIStoreADItemButton* Offer(AD type) const {
        return type == AD::FreeMoneyInBank ? Bank()->FreeCashButton() : Bank()->FreeEnergyButton();
    }
    void TapOffer(AD type) { TapButton(Offer(type)->Button()); }
    bool OffersEnabled() const {
        return Bank()->FreeCashButton()->Button()->GetEnabled() && Bank()->FreeEnergyButton()->Button()->GetEnabled();
    }
    // Not the opposite of OffersEnabled: with just one button enabled both functions return false,
    // so a half-updated page fails whichever is expected.
    bool OffersDisabled() const {
        return !Bank()->FreeCashButton()->Button()->GetEnabled() && !Bank()->FreeEnergyButton()->Button()->GetEnabled();
    }
    ScriptedAD* Ads() const { return dynamic_cast<ScriptedAD*>(services->AD()); }
    int Energy() const { return services->Archive()->Items().Energy(); }

    bool scripted = false;
};

// Same page and balances as BankTest, but with an ad service whose answer the test chooses and
// times itself.
class BankWithAdTest : public BankTest {
protected:
    void SetUp() override {
        // Has to be set before BankTest::SetUp, which builds the hub and reads the flag on the
        // way.
        scripted = true;
        BankTest::SetUp();
    }
};

TEST_F(BankTest, OffersShowWhatTheyGrantAndTheStandInAdGivesTheToastAndTheOffersBackAtOnce) {
    ASSERT_NE(Bank(), nullptr);
    ASSERT_TRUE(Bank()->IsPageShown());
    EXPECT_EQ(Offer(AD::FreeMoneyInBank)->FreeAmountText()->text(), "+20");
    EXPECT_EQ(Offer(AD::FreeEnergyInBank)->FreeAmountText()->text(), "+10");
    for (AD type : {AD::FreeMoneyInBank, AD::FreeEnergyInBank}) {
        SCOPED_TRACE(int(type));
        // Clears what the previous offer or the opening of the page raised, so that the empty
        // checks below speak of this tap alone.
        director.events.clear();
        TapOffer(type);
        EXPECT_TRUE(OffersEnabled()) << "no ad can be shown, so the offers come back at once";
        EXPECT_FLOAT_EQ(Money(), 5);
        EXPECT_EQ(Energy(), 3);
        EXPECT_TRUE(director.Of(Event::OrderApp_MoneyEarning).empty());
        EXPECT_TRUE(director.Of(Event::OrderApp_EnergyEarning).empty());
        const auto toasts = Toasts();
        ASSERT_FALSE(toasts.empty());
        // Compared with the localized string instead of fixed English words, so the check holds
        // whatever the text says in the current language.
        EXPECT_EQ(toasts.back(), VQLocaleHandler::Instance()->GetLocalizedString("TextMsgFailedToShowVideoAD"));
        // Gives the toast time to go before the next offer is tapped, since the newest toast is
        // the one examined.
        Frames(200);
    }
}

TEST_F(BankTest, ASavedVideoTicketIsSpentAndGrantsTheMoneyAtOnce) {
    services->Archive()->Items().SetVideoTicket(1);
    TapOffer(AD::FreeMoneyInBank);
    EXPECT_EQ(services->Archive()->Items().VideoTicket(), 0);
    // The starting 5 plus the offer's 20. It is checked straight after the tap, with no frame and
    // no ad in between.
    EXPECT_FLOAT_EQ(Money(), 25);
    EXPECT_TRUE(OffersEnabled());
    const auto earned = director.Of(Event::OrderApp_MoneyEarning);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_FLOAT_EQ(*earned[0].param1.AsFloat(), 20.f);
    EXPECT_EQ(earned[0].page, Tab::Bank_Bank) << "the bank page raised it, relayed by its router";
    EXPECT_EQ(Toasts().back(), "You got $20!");
}

TEST_F(BankWithAdTest, OnlyAnAdWatchedToItsEndGrantsAndTheOffersWaitDisabledUntilItEnds) {
    struct Case {
        AD type;
        bool success, complete;
        float money;
        int energy;
    };
    // Success and completion are varied separately: both are needed for a grant, so either one
    // alone must leave 5 money and 3 energy. A full money ad gives 5 + 20 = 25, a full energy ad 3
    // + 10 = 13.
    const Case cases[] = {
        {AD::FreeMoneyInBank, true, true, 25, 3},   {AD::FreeEnergyInBank, true, true, 5, 13},
        {AD::FreeMoneyInBank, false, false, 5, 3},  {AD::FreeMoneyInBank, true, false, 5, 3},
        {AD::FreeEnergyInBank, false, true, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " " << c.success << c.complete);
        SetMoney(5);
        services->Archive()->Items().SetEnergy(3);
        director.events.clear();
        // Comes after the balances are reset, so that any broadcast the reset causes is not
        // counted as coming from the offer.
        eng::EventBus::ClearRecorded();
        TapOffer(c.type);
        ASSERT_EQ(Ads()->shown, c.type) << "the placement of the offer";
        EXPECT_TRUE(OffersDisabled());
        // Taps the other offer while the first ad is still open. Had it been accepted, `shown`
        // would have changed to its type.
        TapOffer(c.type == AD::FreeMoneyInBank ? AD::FreeEnergyInBank : AD::FreeMoneyInBank);
        EXPECT_EQ(Ads()->shown, c.type) << "a disabled offer asks for nothing";
        // Ends the ad with the chosen flags. The checks below run without a frame in between, so
        // buttons and balances must be updated within this call.
        Ads()->Answer(c.success, c.complete);
        EXPECT_TRUE(OffersEnabled());
        EXPECT_FLOAT_EQ(Money(), c.money);
        EXPECT_EQ(Energy(), c.energy);
        const bool granted = c.success && c.complete;
        const auto money = director.Of(Event::OrderApp_MoneyEarning);
        const auto energy = director.Of(Event::OrderApp_EnergyEarning);
        // The conditional applies to the whole `&&` expression: 1 for a granted money ad and 0 for
        // everything else, so a grant of energy must not raise a money event.
        EXPECT_EQ(money.size(), granted && c.type == AD::FreeMoneyInBank ? 1u : 0u);
        EXPECT_EQ(energy.size(), granted && c.type == AD::FreeEnergyInBank ? 1u : 0u);
        EXPECT_EQ(BroadcastCount("EVENT_MONEY_CHANGED"), granted && c.type == AD::FreeMoneyInBank ? 1 : 0);
        EXPECT_EQ(BroadcastCount("EVENT_ENERGY_CHANGED"), granted && c.type == AD::FreeEnergyInBank ? 1 : 0);
        if (!money.empty()) {
            EXPECT_FLOAT_EQ(*money[0].param1.AsFloat(), 20.f);
        }
        if (!energy.empty()) {
            // The energy amount travels as an integer parameter, whereas the money amount above is
            // a float.
            EXPECT_EQ(energy[0].param1, VQCityChangeParam::Int(10));
            EXPECT_EQ(Toasts().back(), "You got 10 energy!");
        }
        if (!money.empty()) {
            // The floating text is looked for one frame after the grant, which gives the app a
            // chance to react to the event.
            Frame();
            bool green = false;
            for (auto* t : eng::FindObjectsOfType<VQPfUIEffectMoneyEarningText>())
                green = green || (t->IsShowing() && t->Text() == "+$20" && t->TextColor().g == 1.f);
            EXPECT_TRUE(green) << "the app floats a green +$20 at its money";
        }
        // Lets toasts and floating texts from this case run out, so they cannot satisfy the checks
        // of the next one.
        Frames(200);
    }
}

}  // namespace
}  // namespace cafe::test
