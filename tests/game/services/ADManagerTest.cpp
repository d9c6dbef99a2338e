// The ad manager over a scripted network: refusals, one completion per request whatever the
// network does, on-demand loads at most every 5 s, the back-off of failed loads, and the gates.
#include <gtest/gtest.h>

#include "AdServicesFixture.h"
#include "game/services/ads/ADManagerFablent.h"
#include "game/services/ads/ADManagerGalthorSDK.h"
#include "game/services/ads/ADManagerPlaceholderNetwork.h"

namespace cafe::test {
namespace {

using T = VQRewardElement::VQRewardADType;
using E = eng::AdEvent;

// The two refusals are a type of None and a null callback. Both return false with no completion,
// no show and no log entry.
TEST_F(AdServicesTest, RequestsWithoutATypeOrACallbackAreRefusedAndCallNothing) {
    // An ad is ready, so the refusals can come from the arguments alone.
    network->rewardedReady = true;
    EXPECT_FALSE(ads->ShowRewardVideo("None", T::None, VQRewardValue{1}, Recorder()));
    EXPECT_FALSE(ads->ShowRewardVideo("HireStaff", T::HireStaff, VQRewardValue{1}, nullptr));
    Frame();
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(network->rewardedShows, 0);
    EXPECT_TRUE(analytics.adEvents.empty());
}

TEST_F(AdServicesTest, AWatchedAdCompletesOnceWithTheRewardAndIsLoggedWhenShownAndWhenDone) {
    network->rewardedReady = true;
    ASSERT_TRUE(Request(T::HireStaff));
    EXPECT_EQ(network->rewardedShows, 1);
    // The first log entry comes with the accepted request, before any network event; the second is
    // there once the reward and the close have come through.
    EXPECT_EQ(analytics.adEvents, std::vector<std::string>{"HireStaff"});
    Send(E::Displayed);
    Send(E::RewardReceived);
    Send(E::Hidden);
    // One completion covers all three events. It has both flags set and carries the type and value
    // of the request.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].success && completions[0].complete);
    EXPECT_EQ(completions[0].type, T::HireStaff);
    EXPECT_EQ(completions[0].value, VQRewardValue{3});
    EXPECT_EQ(analytics.adEvents, (std::vector<std::string>{"HireStaff", "HireStaff"}));
    Send(E::Hidden);  // a second close finds nothing pending
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(AdServicesTest, EveryUnrewardedEndCompletesOnceWithoutTheReward) {
    struct Case {
        const char* name;
        std::vector<E> events;
    };
    // A display failure ends the request with no Displayed event before it, and paid revenue does
    // not stand in for the reward event.
    for (const Case& c : {Case{"closed early", {E::Displayed, E::Hidden}},
                          Case{"display failure", {E::DisplayFailed}},
                          Case{"revenue alone", {E::Displayed, E::RevenuePaid, E::Hidden}}}) {
        completions.clear();
        network->rewardedReady = true;
        ASSERT_TRUE(Request()) << c.name;
        for (E e : c.events)
            Send(e);
        // One more close in each case: the request has already ended, so this must not add a
        // second completion.
        Send(E::Hidden);
        ASSERT_EQ(completions.size(), 1u) << c.name;
        EXPECT_FALSE(completions[0].success) << c.name;
        EXPECT_FALSE(completions[0].complete) << c.name;
    }
}

TEST_F(AdServicesTest, WithNothingLoadedTheRequestFailsAtOnceAndLoadsAtMostEveryFiveSeconds) {
    // Loads made during set-up are already counted, so the checks compare against this number.
    const int before = network->rewardedLoads;
    EXPECT_FALSE(Request());
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].success || completions[0].complete);
    EXPECT_EQ(network->rewardedLoads, before);  // not yet 5 s since the manager was made
    // The request at 5.1 s loads. The next, 3 s later, is inside the 5 s window and does not; the
    // one after, 5.2 s past that load, does. The limit holds back loads, not completions, hence
    // four completions for four requests.
    Seconds(5.1f);
    Request();
    EXPECT_EQ(network->rewardedLoads, before + 1);
    Seconds(3.f);
    Request();
    EXPECT_EQ(network->rewardedLoads, before + 1);
    Seconds(2.2f);
    Request();
    EXPECT_EQ(network->rewardedLoads, before + 2);
    EXPECT_EQ(completions.size(), 4u);
}

TEST_F(AdServicesTest, FailedLoadsAreRetriedWithAGrowingWaitThatASuccessResets) {
    // The wait doubles with each failure in a row, from 2 s up to 64 s, so the seventh failure
    // waits as long as the sixth. Each wait is bracketed: no load about 0.2 s before it is due,
    // exactly one by about 0.1 s after.
    for (float delay : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
        const int before = network->rewardedLoads;
        Send(E::LoadFailed);
        Seconds(delay - 0.2f);
        EXPECT_EQ(network->rewardedLoads, before) << delay;
        Seconds(0.3f);
        EXPECT_EQ(network->rewardedLoads, before + 1) << delay;
    }
    // A successful load sets the attempt count back to 0, so the next failure waits 2 s again and
    // not 64.
    Send(E::Loaded);
    EXPECT_EQ(ads->AttemptReward(), 0);
    const int before = network->rewardedLoads;
    Send(E::LoadFailed);
    Seconds(2.1f);
    EXPECT_EQ(network->rewardedLoads, before + 1);
}

TEST_F(AdServicesTest, RetriesWaitOnGameTimeAndHoldWhileItStandsStill) {
    const int before = network->rewardedLoads;
    Send(E::LoadFailed);
    eng::Time::SetTimeScale(0.f);
    // Ten seconds of frames is well over the 2 s wait, yet no retry fires until time runs again.
    Seconds(10.f);
    EXPECT_EQ(network->rewardedLoads, before);
    eng::Time::SetTimeScale(1.f);
    Seconds(2.1f);
    EXPECT_EQ(network->rewardedLoads, before + 1);
}

TEST_F(AdServicesTest, StartingTwiceSetsTheNetworkUpOnceAndItsReadyEventLoadsAgain) {
    // The fixture has already started the manager, so both calls here are repeats and the network
    // must not be set up again.
    ads->Initialize();
    ads->InitializeAdvertizing();
    EXPECT_EQ(network->initializeCalls, 1);
    EXPECT_EQ(ads->status(), ManagerStatus::Started);
    const int before = network->rewardedLoads;
    // Raised by hand, the ready event brings one more rewarded load, and the banner count stands
    // at 1.
    network->RaiseInitializedNow();
    Frame();
    EXPECT_EQ(network->rewardedLoads, before + 1);
    EXPECT_EQ(network->bannerCreates, 1);
}

TEST_F(AdServicesTest, BannersAndInterstitialsAnswerTrueAndShowNothing) {
    // The answer does not depend on the level, a negative one included, and no rewarded show is
    // set off in passing.
    for (int level : {-1, 0, 5, 100})
        EXPECT_TRUE(ads->ShowInterstitial(level));
    EXPECT_TRUE(ads->ShowBanner(true));
    EXPECT_TRUE(ads->ShowBanner(false));
    EXPECT_EQ(network->rewardedShows, 0);
}

TEST_F(AdServicesTest, TheInterstitialTimerAndInstallGate) {
    // Zero and negative periods give 60 s; a positive one such as 12 is taken as it is.
    ads->SetInterstialADTimer(0);
    EXPECT_FLOAT_EQ(ads->MinimumInterstitalPeriod(), 60.f);
    ads->SetInterstialADTimer(-3);
    EXPECT_FLOAT_EQ(ads->MinimumInterstitalPeriod(), 60.f);
    ads->SetInterstialADTimer(12);
    EXPECT_FLOAT_EQ(ads->MinimumInterstitalPeriod(), 12.f);
    struct Case {
        float minimum;
        float played;
        bool expected;
    };
    // A minimum of 0 or below opens the gate with no time played. With 30 the limit is inclusive:
    // 10 s is refused and exactly 30 s passes.
    for (Case c : {Case{0, 0, true}, Case{-5, 0, true}, Case{30, 10, false}, Case{30, 30, true}, Case{30, 90, true}}) {
        ads->SetMinimumPlayTimeSinceInstallForInterstitialAD(c.minimum);
        // The gate reads the played time from the archive, so writing it here is enough to steer
        // the answer.
        hub->Archive()->AppInfo().TotalSecondsSinceAppInstall = c.played;
        EXPECT_EQ(ads->CheckInterstitialCondition(), c.expected) << c.minimum << " " << c.played;
    }
}

TEST_F(AdServicesTest, ThePlaceholderNetworksCompleteAtOnceWithoutAReward) {
    auto* go = eng::GameObject::Create("Placeholders");
    // The element type is spelled out because the three components have different types and are
    // tested through their common base.
    for (ADManagerBase* m : std::initializer_list<ADManagerBase*>{go->AddComponent<ADManagerPlaceholderNetwork>(),
                                                                  go->AddComponent<ADManagerFablent>(),
                                                                  go->AddComponent<ADManagerGalthorSDK>()}) {
        completions.clear();
        EXPECT_TRUE(m->IsRewardLoaded());
        // The call answers true and the ad counts as loaded, yet the completion has both flags
        // false. A caller has to go by the callback, not by the return value.
        EXPECT_TRUE(m->ShowRewardVideo("AcquireSkin", T::AcquireSkin, VQRewardValue{2}, Recorder()));
        Frames(2);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_FALSE(completions[0].success || completions[0].complete);
        EXPECT_EQ(completions[0].value, VQRewardValue{2});
    }
}

// The same fixture over a hub without the dispatcher that otherwise carries network events to the
// manager.
class AdServicesWithoutDispatcherTest : public AdServicesTest {
protected:
    void SetUp() override {
        // The capture starts before the base SetUp because the hub and the ads are started inside
        // it; made later, it would miss the error.
        log = std::make_unique<eng::Log::Capture>(eng::LogLevel::Error);
        AdServicesTest::SetUp();
    }
    // The base asks this from SetUp and not from its constructor, so the override is in effect
    // when the hub is built.
    bool WithDispatcher() const override { return false; }
    std::unique_ptr<eng::Log::Capture> log;
};

TEST_F(AdServicesWithoutDispatcherTest, TheAdsStayOffWithOneError) {
    EXPECT_EQ(ads->status(), ManagerStatus::Shutdown);
    // Counting the lines that mention the dispatcher keeps unrelated errors out. The capture spans
    // the whole SetUp, including its InitializeAdvertizing call, and all of it must yield one such
    // line.
    int errors = 0;
    for (const auto& line : log->lines())
        errors += line.text.find("dispatcher") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace cafe::test
