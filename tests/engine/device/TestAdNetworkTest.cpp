// The desktop's test network: a load takes its seconds, an ad runs its countdown on unscaled time
// behind a panel that takes every touch, and only an ad watched to the end is rewarded.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/TestAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestSupport.h"

namespace eng {
namespace {

class TestAdNetworkTest : public test::UITest {
protected:
    // The base fixture comes first, since the network object is created on top of it. The handler
    // is set before Load so that the Loaded event is recorded too. Every test therefore starts
    // with a rewarded load under way that takes 1 s, and with ads that run 5 s and wait for a tap
    // on Close.
    void SetUp() override {
        UITest::SetUp();
        TestAdNetwork::SetSelfClosing(false);
        network = GameObject::Create("TestAdNetwork")->AddComponent<TestAdNetwork>();
        network->Configure(1.f, 5.f);
        network->SetEventHandler([this](AdEvent e, const AdInfo&) { events.push_back(e); });
        network->Load(AdFormat::Rewarded, "unit");
    }
    // The self-closing flag and the time scale are global, so a test that changed them would
    // otherwise affect those that run after it.
    void TearDown() override {
        TestAdNetwork::SetSelfClosing(true);
        Time::SetTimeScale(1.f);
        UITest::TearDown();
    }
    // Adding 0.5 rounds to the nearest frame. A product such as 4.9 * 60 may land just under 294,
    // and the cast alone would then drop a frame.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. The cast is
    // unchecked: the component must sit on a RectTransform.
    static Vector2 CentreOf(Component* c) {
        Vector3 corners[4];
        static_cast<RectTransform*>(c->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    bool Saw(AdEvent e) const { return std::find(events.begin(), events.end(), e) != events.end(); }

    TestAdNetwork* network = nullptr;
    std::vector<AdEvent> events;
};

TEST_F(TestAdNetworkTest, ARewardedAdLoadsAfterItsSecondAndNothingElseEverLoads) {
    network->Load(AdFormat::Interstitial, "i");
    network->Load(AdFormat::Banner, "b");
    // Stops just short of the 1 s load, and the next step passes it at 1.1 s. The other two
    // formats have waited as long and must have raised no event.
    Seconds(0.9f);
    EXPECT_FALSE(network->IsReady(AdFormat::Rewarded, "unit"));
    Seconds(0.2f);
    EXPECT_TRUE(network->IsReady(AdFormat::Rewarded, "unit"));
    EXPECT_FALSE(network->IsReady(AdFormat::Interstitial, "i"));
    EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::Loaded});
    network->Show(AdFormat::Interstitial, "i");
    EXPECT_FALSE(network->IsShowing());
}

TEST_F(TestAdNetworkTest, AnAdWatchedToTheEndIsRewardedEvenWhileGameTimeStandsStill) {
    Seconds(1.1f);
    // Frozen only after the load is done, so that what follows tests the ad's countdown alone.
    Time::SetTimeScale(0.f);
    network->Show(AdFormat::Rewarded, "unit");
    ASSERT_TRUE(network->IsShowing());
    // Showing uses up the loaded ad.
    EXPECT_FALSE(network->IsReady(AdFormat::Rewarded, "unit"));
    // 4.9 s is just under the 5 s ad and the next step reaches 5.1 s, so the reward is pinned to
    // the end of the countdown.
    Seconds(4.9f);
    EXPECT_FALSE(Saw(AdEvent::RewardReceived));
    Seconds(0.2f);
    EXPECT_TRUE(Saw(AdEvent::RewardReceived));
    EXPECT_TRUE(network->IsShowing());  // "Reward earned" until closed
    Tap(CentreOf(network->CloseButton()));
    EXPECT_FALSE(network->IsShowing());
    EXPECT_EQ(events.back(), AdEvent::Hidden);
}

TEST_F(TestAdNetworkTest, ClosedEarlyThereIsNoRewardAndNoTapReachesTheGameBelow) {
    int gameClicks = 0;
    // Large enough to lie under both taps below, so a click could only be missed because the ad's
    // panel takes it. The last tap, after closing, proves that the button does react there.
    Button* game = UIFactory::CreateButton("GameButton", root(), "Play", {0, 0}, {1920, 1080});
    game->onClick().AddListener([&] { ++gameClicks; });
    Seconds(1.1f);
    network->Show(AdFormat::Rewarded, "unit");
    Seconds(1.f);
    Tap({960, 540});
    Tap({200, 200});
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(network->IsShowing());
    Tap(CentreOf(network->CloseButton()));
    EXPECT_FALSE(network->IsShowing());
    EXPECT_FALSE(Saw(AdEvent::RewardReceived));
    EXPECT_EQ(events.back(), AdEvent::Hidden);
    Tap({960, 540});
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(TestAdNetworkTest, WithoutAWindowAWatchedAdClosesItself) {
    // Undoes the setting from SetUp: with no Close tap in this test, the ad has to hide by itself
    // after its 5 s.
    TestAdNetwork::SetSelfClosing(true);
    Seconds(1.1f);
    network->Show(AdFormat::Rewarded, "unit");
    Seconds(5.2f);
    EXPECT_FALSE(network->IsShowing());
    EXPECT_TRUE(Saw(AdEvent::RewardReceived));
    EXPECT_EQ(events.back(), AdEvent::Hidden);
}

TEST_F(TestAdNetworkTest, ShowingWithNothingLoadedFailsToDisplay) {
    // No frame has run since SetUp asked for the load, so the ad cannot be ready. The only event
    // is the failure, with no Displayed or Hidden around it.
    network->Show(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(network->IsShowing());
    EXPECT_EQ(events, std::vector<AdEvent>{AdEvent::DisplayFailed});
}

}  // namespace
}  // namespace eng
