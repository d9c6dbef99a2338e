// The bank's free-money offer on the desktop's test network: covered until an ad has loaded, then
// a full-screen test ad that pays only when watched to its end.
#include <gtest/gtest.h>

#include "content/orderapp/OrderAppFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/ui/RectTransform.h"
#include "game/orderapp/bank/VQPfUIOrderAppPageBankBank.h"
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"
#include "game/services/ads/ADManagerMediation.h"
#include "game/services/ads/VQPfUIADLoadChecker.h"

namespace cafe::test {
namespace {

using AD = VQRewardElement::VQRewardADType;

// Runs the bank page against the real mediation client and a test network that takes one second to
// load an ad and five to play it.
class TestNetworkBankTest : public OrderAppTest {
protected:
    // The network is configured and handed over before InitializeAdvertizing, so the client starts
    // with it in place. The static cast holds because the hub is built with ADManagerMediation as
    // its ad class.
    Managers* BuildServices() override {
        Managers* hub = BuildTestHub<AudioManager, ADManagerMediation>();
        network = eng::GameObject::Create("TestAdNetwork")->AddComponent<eng::TestAdNetwork>();
        network->Configure(1.f, 5.f);
        auto* ads = static_cast<ADManagerMediation*>(hub->AD());
        ads->SetNetworkComponent(network);
        ads->InitializeAdvertizing();
        return hub;
    }
    // The starting 5 is what the test measures against: a payout of 20 reads as 25.
    void SetUp() override {
        OrderAppTest::SetUp();
        SetMoney(5);
        director.Launch(Tab::Bank, Tab::Bank_Bank);
        Frames(10);
    }
    // Gives null when a step on the way to the page is missing, so the test asserts on it before
    // the other helpers dereference it.
    VQPfUIStoreADItemButton* Cash() const {
        auto* router = director.app ? director.app->SubPageOf(Tab::Bank) : nullptr;
        auto* bank = router ? dynamic_cast<VQPfUIOrderAppPageBankBank*>(router->SubPageOf(Tab::Bank_Bank)) : nullptr;
        return bank ? bank->FreeCashButton() : nullptr;
    }
    // The cover counts as shown when the checker's pivot is active together with its parents.
    bool Covered() const {
        auto* checker = Cash()->gameObject()->GetComponent<VQPfUIADLoadChecker>();
        return checker && checker->Pivot() && checker->Pivot()->gameObject()->activeInHierarchy();
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the button's centre.
    eng::Vector2 CloseButtonPoint() const {
        eng::Vector3 c[4];
        static_cast<eng::RectTransform*>(network->CloseButton()->transform())->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    eng::TestAdNetwork* network = nullptr;
};

TEST_F(TestNetworkBankTest, TheOfferIsCoveredForASecondThenPaysOnlyForAnAdWatchedToTheEnd) {
    ASSERT_NE(Cash(), nullptr);
    EXPECT_TRUE(Covered());
    // With the ten frames from SetUp this makes 70, past the 60 that loading takes.
    Seconds(1.f);
    EXPECT_FALSE(Covered());
    TapButton(Cash()->Button());
    ASSERT_TRUE(network->IsShowing());
    EXPECT_TRUE(Covered()) << "the ad is in use";
    Seconds(2.f);
    Tap(CloseButtonPoint());
    Frames(2);
    EXPECT_FALSE(network->IsShowing());
    EXPECT_FLOAT_EQ(Money(), 5) << "closed early: nothing";
    EXPECT_TRUE(Cash()->Button()->GetEnabled());
    // The closed ad is used up, so another has to load before the offer uncovers again.
    Seconds(1.2f);
    ASSERT_FALSE(Covered());
    TapButton(Cash()->Button());
    ASSERT_TRUE(network->IsShowing());
    Seconds(5.2f);  // no window here, so the watched ad closes itself
    Frames(2);
    EXPECT_FALSE(network->IsShowing());
    EXPECT_FLOAT_EQ(Money(), 25);
    // The two taps leave one earning event: the ad closed early records none.
    EXPECT_EQ(director.Of(Event::OrderApp_MoneyEarning).size(), 1u);
    EXPECT_TRUE(Cash()->Button()->GetEnabled());
}

}  // namespace
}  // namespace cafe::test
