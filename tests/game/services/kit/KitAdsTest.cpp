// The kit's ads manager over a scripted network, and the ad manager's kit variant.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "TestHub.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/services/ads/ADManagerPMK.h"
#include "game/services/kit/frame/ADataManager.h"

namespace cafe::test {
namespace {

using E = eng::AdEvent;
using F = eng::AdFormat;

// Runs the kit over a scripted ad network on which a test raises each event by hand. Only a
// rewarded unit id is set, so interstitials and banners stay off unless a test changes the
// settings. The usual path is to build the kit, run a frame, let the network report its start, and
// run another frame so that the kit handles it.
class KitAdsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        network = std::make_shared<KitAdNetwork>();
        settings.AndroidRewarded = "rewarded-unit";
        config->ApplySettings(settings);
    }
    // Starts the kit and answers the network's start; events reach the kit on the next frame.
    void Start() {
        // Applied again, although SetUp did so, to pick up what the test changed in the settings
        // since then.
        config->ApplySettings(settings);
        Build();
        Frame();
        network->RaiseInitializedNow();
        Frame();
    }
    // An event waits until the next frame, so the frame is part of sending: without it a check
    // right after would still see the old state.
    void Send(E e, F f = F::Rewarded) {
        network->Send(e, f);
        Frame();
    }
    kit::AdsManager* Ads() { return Hub()->adsManager(); }
    std::vector<std::string> Impressions() const {
        std::vector<std::string> out;
        // Keeps the lines that begin with the name; rfind with position 0 does not look further
        // into the line.
        for (const auto& l : KitEvents())
            if (l.rfind("ad_impression", 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(KitAdsTest, WithoutUnitIdsTheServiceNeverStarts) {
    // SetUp has already applied a unit id, so the emptied settings have to be applied again before
    // the build.
    settings.AndroidRewarded.clear();
    config->ApplySettings(settings);
    eng::Log::Capture log;
    Build();
    Frame();
    EXPECT_TRUE(log.Contains("[Quaykit][CONFIG][Ads] not init"));
    EXPECT_TRUE(network->calls.empty());
    // The answer starts as true, so a false at the end proves that the callback ran and wrote it.
    bool answered = false, answer = true;
    EXPECT_FALSE(Ads()->ShowRewarded([&](bool ok) {
        answered = true;
        answer = ok;
    }));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(answer);
}

TEST_F(KitAdsTest, TheServiceStartsInOrderAndTheFormatsFollowTheirUnitIds) {
    struct Case {
        uint32_t logs;
        const char* verbose;
        const char* disable;
    };
    eng::AppInfo::SetBuildType(eng::BuildType::Test);  // a release build clears the log switches
    // With no log switch on, verbose output is off and the network is told to disable its logs;
    // with switch 4 both turn round.
    for (Case c : {Case{0, "verbose off", "disable_all_logs true"}, Case{4, "verbose on", "disable_all_logs false"}}) {
        SCOPED_TRACE(c.logs);
        // Calls and load counts add up on a network object, so each case needs a new one for its
        // exact list and its single load.
        network = std::make_shared<KitAdNetwork>();
        config->activeLogs = c.logs;
        eng::GameObject* root = Build();
        // The whole start sequence happens during the build, before a frame has run. Comparing the
        // full list fixes the order too: user id and log settings go in ahead of "initialize".
        EXPECT_EQ(network->calls, (std::vector<std::string>{"user " + eng::DeviceInfo::UniqueIdentifier(), c.verbose,
                                                            c.disable, "initialize"}));
        Frame();
        network->RaiseInitializedNow();
        Frame();
        EXPECT_TRUE(Ads()->isEnableRewarded());
        EXPECT_FALSE(Ads()->isEnableInterstitial());
        EXPECT_FALSE(Ads()->isEnableBanner());
        EXPECT_EQ(network->rewardedLoads, 1);
        EXPECT_TRUE(Hub()->mmpManager()->IsInit());
        // The old kit must be gone before the next pass builds another, hence the frame after the
        // destroy.
        eng::Object::Destroy(root);
        Frame();
    }
}

TEST_F(KitAdsTest, AnUndeterminedRegionAsksForConsentAndTheAnswerReachesTheAdapters) {
    settings.attributionApiKey = "key";
    struct Case {
        eng::ConsentRegion region;
        bool answer;
        int flows;
        bool consent;
    };
    // An unknown region and one where the rules apply both show the flow once, and the player's
    // answer becomes the consent. Where they don't apply no flow is shown and consent is true,
    // even though the scripted answer is false.
    for (Case c : {Case{eng::ConsentRegion::Unknown, false, 1, false}, Case{eng::ConsentRegion::Applies, true, 1, true},
                   Case{eng::ConsentRegion::DoesNotApply, false, 0, true}}) {
        SCOPED_TRACE(int(c.region));
        network = std::make_shared<KitAdNetwork>();
        network->configuration.consentRegion = c.region;
        network->consentAnswer = c.answer;
        eng::GameObject* root = Build();
        Frame();
        network->RaiseInitializedNow();
        Frame();
        EXPECT_EQ(network->consentFlows, c.flows);
        // Compared as an optional, so a consent that was never passed on fails even where false is
        // expected.
        EXPECT_EQ(network->consent, std::optional<bool>(c.consent));
        auto* client = Hub()->mmpManager()->tenjinManager()->client();
        ASSERT_NE(client, nullptr);
        // The attribution client has to follow the same answer as the ad network.
        EXPECT_EQ(client->OptedIn(), c.consent);
        eng::Object::Destroy(root);
        Frame();
    }
}

TEST_F(KitAdsTest, ARewardedAdPausesTheGameAndAnswersOnceWithItsReward) {
    // Both settings take the same path and differ in one place: while the ad shows, the time scale
    // is 0 with pausing on and stays 1 with it off.
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause);
        network = std::make_shared<KitAdNetwork>();
        config->SetPauseGameDuringAd(pause);
        eng::GameObject* root = Build();
        Frame();
        network->RaiseInitializedNow();
        Frame();
        std::vector<bool> answers;
        network->rewardedReady = true;
        ASSERT_TRUE(Ads()->IsRewardedAdReady());
        EXPECT_TRUE(Ads()->ShowRewarded([&](bool ok) { answers.push_back(ok); }));
        Send(E::Displayed);
        EXPECT_EQ(eng::Time::timeScale(), pause ? 0.f : 1.f);
        EXPECT_TRUE(Ads()->IsInterstitialOrRewardedVisible());
        Send(E::RewardReceived);
        Send(E::Hidden);
        EXPECT_EQ(eng::Time::timeScale(), 1.f);
        // One entry proves that reward and close together give a single answer, not one each.
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(Data()->GetRewardedsNb(), 1);
        // One load from the start and one after the close, so that the next ad is already on its
        // way.
        EXPECT_EQ(network->rewardedLoads, 2);
        eng::Object::Destroy(root);
        Frame();
        // The count of rewarded ads outlives the kit in the preferences; left there, the second
        // pass would find 2 where it expects 1. It is cleared after the kit has gone, so that
        // nothing stored on the way out remains.
        eng::PlayerPrefs::DeleteAll();
    }
}

TEST_F(KitAdsTest, ADisplayFailureReloadsAndAnswersFalse) {
    Start();
    std::vector<bool> answers;
    network->rewardedReady = true;
    Ads()->ShowRewarded([&](bool ok) { answers.push_back(ok); });
    // No ad was seen, so the caller is told false, and a replacement is loaded without waiting for
    // a close that will not come.
    Send(E::DisplayFailed);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(network->rewardedLoads, 2);
    // Not ready: the answer comes at once.
    EXPECT_FALSE(Ads()->ShowRewarded([&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // A failed load retries after 2 s of game time.
    Send(E::LoadFailed);
    // Sixty frames are about a second, so 100 frames come to some 1.7 s and the retry is not due
    // yet; 30 more pass the 2 s mark.
    Frames(100);
    EXPECT_EQ(network->rewardedLoads, 2);
    Frames(30);
    EXPECT_EQ(network->rewardedLoads, 3);
}

// Amounts below 0.0001 are held per format and network, and go out as one event once their sum
// reaches it: 0.00004 + 0.00004 = 0.00008 is kept, and adding 0.00003 sends 0.00011.
TEST_F(KitAdsTest, SmallRevenuesAreHeldBackUntilTheyAddUp) {
    Start();
    network->Revenue(F::Rewarded, "net", 0.00004);
    network->Revenue(F::Rewarded, "net", 0.00004);
    Frame();
    EXPECT_TRUE(Impressions().empty());
    EXPECT_NEAR(Data()->GetFlintmereRevenue().at("Rewardednet"), 0.00008, 1e-12);
    network->Revenue(F::Rewarded, "net", 0.00003);
    Frame();
    ASSERT_EQ(Impressions().size(), 1u);
    const auto& p = analytics->params.back();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], (std::pair<std::string, std::string>{"ad_platform", "AppLovin"}));
    EXPECT_EQ(p[3].second, "Rewarded");
    EXPECT_NEAR(std::stod(p[4].second), 0.00011, 1e-12);
    EXPECT_EQ(p[5].second, "USD");
    // The amount leaves the held map once sent, or it would be counted again in the next sum.
    EXPECT_TRUE(Data()->GetFlintmereRevenue().empty());
    // 0.0001 goes out at once; an amount held for another network is not added to it.
    network->Revenue(F::Rewarded, "other", 0.00002);
    // Exactly the limit, so it counts as large enough. The 0.00002 held for "other" stays as the
    // one entry in the map; added in, it would have made 0.00012.
    network->Revenue(F::Rewarded, "net", 0.0001);
    Frame();
    ASSERT_EQ(Impressions().size(), 2u);
    EXPECT_NEAR(std::stod(analytics->params.back()[4].second), 0.0001, 1e-15);
    EXPECT_EQ(Data()->GetFlintmereRevenue().size(), 1u);
    // The session records each of the five revenues, three before the first event and two after,
    // whether held back or sent.
    EXPECT_EQ(Hub()->analyticsManager()->GetSession()->ads_rewarded.size(), 5u);
}

TEST_F(KitAdsTest, ACorruptStoredRevenueMapDoesNotStopTheStart) {
    // Stored before the start, since that is when the kit reads it. Text that can't be parsed
    // leaves an empty map and the service goes on.
    eng::PlayerPrefs::SetString("FLINTMERE_REVENUE1", "{broken");
    Start();
    EXPECT_TRUE(Ads()->isEnableRewarded());
    EXPECT_TRUE(Ads()->tooSmallRevenues().empty());
}

TEST_F(KitAdsTest, BannerTransparencyAndDelayOverridesFollowTheirTables) {
    using O = kit::AdsManager::BooleanOverride;
    Start();
    eng::GameObject* go = eng::GameObject::Create("banner");
    auto* image = go->AddComponent<eng::Image>();
    SetBanner(*Ads(), image);
    struct Case {
        bool transparent;
        O over;
        float alpha;
    };
    // Without an override the configured value decides; an override wins in both directions.
    // Transparent means alpha 0 and opaque alpha 1, and the red channel moves with it.
    for (Case c : {Case{true, O::NoOverride, 0}, Case{true, O::False, 1}, Case{true, O::True, 0},
                   Case{false, O::NoOverride, 1}, Case{false, O::True, 0}, Case{false, O::False, 1}}) {
        SCOPED_TRACE(std::to_string(c.transparent) + " " + std::to_string(int(c.over)));
        Hub()->zqConfig()->SetTransparentBannerBackground(c.transparent);
        Ads()->SetBannerTransparencyOverride(c.over);
        EXPECT_EQ(image->color().a, c.alpha);
        EXPECT_EQ(image->color().r, c.alpha);
    }
    struct Delay {
        float over;
        float delay;
    };
    // A negative value means no override and leaves the delay of 20; 0 is a real override and
    // means no wait at all.
    for (Delay d : {Delay{-1, 20}, Delay{5, 5}, Delay{0, 0}}) {
        Ads()->SetDelayInterstitialOverride(d.over);
        EXPECT_EQ(Ads()->GetInterstitialDelay(), d.delay);
    }
    int ran = 0;
    // No interstitial unit is set, so nothing can be shown, yet the callback must still run once
    // or the game would wait for it.
    EXPECT_FALSE(Ads()->ShowInterstitial([&] { ++ran; }, 0, true));
    EXPECT_EQ(ran, 1);
}

TEST_F(KitAdsTest, TheRewardedCloseRestartsTheDelayByItsTruthTable) {
    using O = kit::AdsManager::BooleanOverride;
    struct Case {
        bool reset;
        O over;
        bool restarts;
    };
    // The override wins where there is one; without it rewardedResetDelay decides.
    for (Case c : {Case{true, O::NoOverride, true}, Case{true, O::False, false}, Case{false, O::NoOverride, false},
                   Case{false, O::True, true}}) {
        SCOPED_TRACE(std::to_string(c.reset) + " " + std::to_string(int(c.over)));
        network = std::make_shared<KitAdNetwork>();
        config->rewardedResetDelay = c.reset;
        config->InterstitialInterval = 20;
        Start();
        Ads()->SetRewardedResetDelayOverride(c.over);
        network->rewardedReady = true;
        Ads()->ShowRewarded(nullptr);
        Send(E::Displayed);
        // Closed without a reward event: it is the close that restarts the delay, not the reward.
        Send(E::Hidden);
        // A restart puts the delay back to 20, and the frame run by Send has already taken a
        // little off, so the check is for more than 19.
        EXPECT_EQ(Ads()->delayInterstitial() > 19.f, c.restarts);
        // The countdown runs on unscaled time, so a frozen game does not hold it.
        eng::Time::SetTimeScale(0.f);
        const float before = Ads()->delayInterstitial();
        Frames(60);
        // The fall of one second over 60 frames is checked just where the close has restarted the
        // countdown.
        if (c.restarts) {
            EXPECT_NEAR(Ads()->delayInterstitial(), before - 1.f, 0.05f);
        }
        // The time scale is global, so it goes back to 1 before the next case starts.
        eng::Time::SetTimeScale(1.f);
        eng::Object::Destroy(Hub()->gameObject());
        Frame();
    }
}

TEST_F(KitAdsTest, TheKitVariantOfTheAdManagerServesRewardedAdsThroughTheKit) {
    Start();
    // Built after the kit has started, because this ad manager has no network of its own and
    // passes requests on to the kit.
    Managers* hub = BuildTestHub<AudioManager, ADManagerPMK>(true);
    ADManagerBase* ads = hub->AD();
    ASSERT_NE(ads, nullptr);
    ads->InitializeAdvertizing();
    network->rewardedReady = true;
    ASSERT_TRUE(ads->IsRewardLoaded());
    std::vector<std::pair<bool, bool>> done;
    ASSERT_TRUE(ads->ShowRewardVideo("HireStaff", VQRewardElement::VQRewardADType::HireStaff, VQRewardValue{1},
                                     [&](bool s, bool c, VQRewardElement::VQRewardADType, const VQRewardValue&) {
                                         done.push_back({s, c});
                                     }));
    Send(E::Displayed);
    Send(E::RewardReceived);
    Send(E::Hidden);
    // A single entry shows that the game's callback ran once for the whole ad, with both flags
    // true after a reward and a close.
    EXPECT_EQ(done, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

}  // namespace
}  // namespace cafe::test
