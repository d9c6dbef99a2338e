// The analytics front door: one per run, level events to the client and the kit's hub, skin and
// rewarded-ad events by name (or number).
#include <gtest/gtest.h>

#include <memory>

#include "AdServicesFixture.h"
#include "ScriptedAnalytics.h"
#include "engine/core/GameObject.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/core/links/IZQManager.h"

namespace cafe::test {
namespace {

// Notes the calls the kit's hub gets, in order. A finish carries no level, just whether it was a
// success.
class RecordingKit : public IZQManager {
public:
    void OnGameStarted(int level) override { calls.push_back("started " + std::to_string(level)); }
    void OnGameFinished(bool success) override { calls.push_back(success ? "finished true" : "finished false"); }
    std::vector<std::string> calls;
};

class AnalyticsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The client's state is static and outlives a test, so it is cleared and given the
        // scripted service before a front door wakes and initialises it.
        AnalyticsGameService::ResetForTests();
        AnalyticsGameService::SetService(service);
        IZQManager::SetCurrent(&kit);
    }
    void TearDown() override {
        // The kit is a member of this fixture, so the static pointer to it is cleared before the
        // fixture goes away.
        IZQManager::SetCurrent(nullptr);
        EngineTest::TearDown();
        AnalyticsGameService::SetService(nullptr);
        AnalyticsGameService::ResetForTests();
    }
    AnalyticsWrapper* MakeFrontDoor(const char* name = "Analytics") {
        // Each front door gets a game object of its own, so a second one can destroy its object
        // without harming the first.
        return eng::GameObject::Create(name)->AddComponent<AnalyticsWrapper>();
    }
    std::shared_ptr<ScriptedAnalytics> service = std::make_shared<ScriptedAnalytics>();
    RecordingKit kit;
};

TEST_F(AnalyticsTest, ASecondFrontDoorDestroysItsOwnObjectAndTheFirstStays) {
    AnalyticsWrapper* first = MakeFrontDoor("First");
    // Held through a Ref, so Get() can still be asked after the object is destroyed, where a plain
    // pointer would dangle.
    eng::Ref<eng::GameObject> second = MakeFrontDoor("Second")->gameObject();
    Frame();
    EXPECT_EQ(AnalyticsWrapper::Instance(), first);
    EXPECT_EQ(second.Get(), nullptr);
    // A single initialize line shows that the second front door did not start the client again.
    EXPECT_EQ(service->lines, std::vector<std::string>{"initialize"});
}

TEST_F(AnalyticsTest, LevelEventsGoToTheClientAndTheKitsHub) {
    AnalyticsWrapper* w = MakeFrontDoor();
    w->AddLogEventLevelStart(AnalyticsWrapper::VQLogLevelType::Regular, 5, 0.f, "");
    w->AddLogEventLevelComplete(AnalyticsWrapper::VQLogLevelType::Regular, 5, 2.5f, "");
    w->AddLogEventLevelFail(AnalyticsWrapper::VQLogLevelType::Regular, 6, 0, 1, 0.f, "");
    // The client's lines carry the level and a number, 2.5 for the completed one. The kit gets the
    // level at the start, but a finish reaches it merely as true or false.
    EXPECT_EQ(service->lines, (std::vector<std::string>{"initialize", "progression start 5 0",
                                                        "progression complete 5 2.5", "progression fail 6 0"}));
    EXPECT_EQ(kit.calls, (std::vector<std::string>{"started 5", "finished true", "finished false"}));
}

TEST_F(AnalyticsTest, AnUninitialisedClientSendsNoProgressionButTheKitIsStillTold) {
    RecordingAdAnalytics standIn;  // a front door that never woke, so the client was never started
    // Without an initialised client the progression line is dropped, while telling the kit does
    // not depend on the client's state.
    standIn.AddLogEventLevelStart(AnalyticsWrapper::VQLogLevelType::Regular, 3, 0.f, "");
    EXPECT_TRUE(service->lines.empty());
    EXPECT_EQ(kit.calls, std::vector<std::string>{"started 3"});
    // With no current kit the next call must simply pass; the count staying at 1 shows that the
    // detached kit hears nothing more.
    IZQManager::SetCurrent(nullptr);
    standIn.AddLogEventLevelComplete(AnalyticsWrapper::VQLogLevelType::Regular, 3, 0.f, "");
    EXPECT_EQ(kit.calls.size(), 1u);
}

TEST_F(AnalyticsTest, SkinsAndRewardedAdsAreNamedAfterTheirEnumOrTheirNumber) {
    AnalyticsWrapper* w = MakeFrontDoor();
    w->AddLogForSkinAcquire(DescriptorElement::VQSkinType::Staff3);
    // A value outside the enum has no name, so its number is sent in place: 987654 gives
    // skin:987654. Rewarded types follow the same rule with 4242 below.
    w->AddLogForSkinAcquire(static_cast<DescriptorElement::VQSkinType>(987654));
    // The amount, 20 here, does not appear in the line the client gets; the type's name does.
    w->AddLogEventADRewardVideo(VQRewardElement::VQRewardADType::FreeMoneyInBank, VQRewardValue{20.f});
    w->AddLogEventADRewardVideo(static_cast<VQRewardElement::VQRewardADType>(4242), VQRewardValue{});
    w->AddLogEventADInterstitial();
    EXPECT_EQ(service->lines,
              (std::vector<std::string>{"initialize", "design skin:Staff3 0", "design skin:987654 0",
                                        "ad show rewarded_video mediation FreeMoneyInBank",
                                        "ad show rewarded_video mediation 4242",
                                        "ad show interstitial mediation interstitial"}));
}

TEST_F(AnalyticsTest, TheShortestTextOfAFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // The text has the fewest digits that still identify the float: 0.1f gives 0.1, not
    // 0.100000001. Whole values such as 5 carry no decimal point, and 1e20 goes to exponent form.
    for (Case c : {Case{0.f, "0"}, Case{5.f, "5"}, Case{2.5f, "2.5"}, Case{0.1f, "0.1"}, Case{-3.25f, "-3.25"},
                   Case{1e20f, "1e+20"}})
        EXPECT_EQ(AnalyticsWrapper::ShortestText(c.value), c.text);
}

// The real front door behind the real ad manager: a watched HireStaff ad is logged twice.
class AdAnalyticsTest : public AdServicesTest {
protected:
    void SetUp() override {
        AnalyticsGameService::ResetForTests();
        // The service must be set before the front door is added below, since waking it
        // initialises the client.
        AnalyticsGameService::SetService(service);
        AdServicesTest::SetUp();
        AnalyticsWrapper::Register(nullptr);
        eng::GameObject::Create("Analytics")->AddComponent<AnalyticsWrapper>();
    }
    void TearDown() override {
        // The base goes first, so the engine's objects are torn down while the service is still
        // set.
        AdServicesTest::TearDown();
        AnalyticsGameService::SetService(nullptr);
        AnalyticsGameService::ResetForTests();
    }
    std::shared_ptr<ScriptedAnalytics> service = std::make_shared<ScriptedAnalytics>();
};

TEST_F(AdAnalyticsTest, AWatchedHireStaffAdSendsTwoIdenticalAdEvents) {
    network->rewardedReady = true;
    ASSERT_TRUE(Request(VQRewardElement::VQRewardADType::HireStaff));
    // No Displayed event is sent, yet two lines result: one from the accepted request and one from
    // the rewarded completion. Anyone counting these lines counts a watched ad twice.
    Send(eng::AdEvent::RewardReceived);
    Send(eng::AdEvent::Hidden);
    EXPECT_EQ(service->lines, (std::vector<std::string>{"initialize", "ad show rewarded_video mediation HireStaff",
                                                        "ad show rewarded_video mediation HireStaff"}));
}

}  // namespace
}  // namespace cafe::test
