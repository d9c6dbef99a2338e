/*
 * Tests the hub that owns the game's services: the order in which it starts them, what happens
 * when a second hub appears, its delayed calls and its rewarded-video path. Each hub test builds
 * the hub first and then reaches it through Managers::Instance(), so the singleton must be in
 * place as soon as BuildHub returns. The last test needs no hub and runs the main-thread
 * dispatcher alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/EventBus.h"
#include "engine/locale/Localization.h"
#include "game/core/hub/MainThreadDispatcher.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "TestHub.h"

namespace cafe {
namespace {

class ManagersTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        eng::Localization::SetData({{"English", "en", true}},
                                   {{"en", {{"TextMsgFailedToShowVideoAD", "No video"}}}});
    }
    // Returns the game object and not the hub, so that a test can still ask whether a rejected
    // hub's object was destroyed.
    static eng::GameObject* BuildHub(bool withDispatcher) {
        return test::BuildTestHub(withDispatcher)->gameObject();
    }
    test::TempDir dir;
};

TEST_F(ManagersTest, ServicesStartInTheFixedOrder) {
    BuildHub(true);
    Managers* m = Managers::Instance();
    ASSERT_NE(m, nullptr);
    auto seq = m->StartSequence();
    ASSERT_EQ(seq.size(), 12u);
    // Services are compared by their IGameManager address; the cast matters because a base class
    // need not sit at the same address as the whole object.
    EXPECT_EQ(seq[0], static_cast<IGameManager*>(m->Level()));
    EXPECT_EQ(seq[2], static_cast<IGameManager*>(m->Archive()));
    EXPECT_EQ(seq[8], static_cast<IGameManager*>(m->AD()));
    EXPECT_EQ(seq[11], static_cast<IGameManager*>(m->ObjectPool()));
    EXPECT_EQ(m->AD()->status(), ManagerStatus::Started);
    // The audio service has no sound-source object here, so the count never completes.
    EXPECT_EQ(m->Audio()->status(), ManagerStatus::Shutdown);
    Frames(5);
    EXPECT_FALSE(m->AllServicesStarted());
    EXPECT_GE(m->StartupCountFrames(), 4);
}

TEST_F(ManagersTest, AdServiceStaysShutdownWithoutDispatcher) {
    BuildHub(false);
    EXPECT_EQ(Managers::Instance()->AD()->status(), ManagerStatus::Shutdown);
}

TEST_F(ManagersTest, LateSecondHubDestroysItself) {
    BuildHub(true);
    Managers* first = Managers::Instance();
    auto* second = BuildHub(true);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(Managers::Instance(), first);
}

TEST_F(ManagersTest, DelayedCallsRunOnGameTime) {
    BuildHub(true);
    int runs = 0;
    // Zero and negative delays run inside the call itself: both runs are counted before a frame
    // has passed.
    Managers::Instance()->InvokeDelayFunction(0, [&] { ++runs; });
    Managers::Instance()->InvokeDelayFunction(-1, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    eng::Time::SetTimeScale(0);
    Managers::Instance()->InvokeDelayFunction(2, [&] { ++runs; });
    // A time scale of 0 stops the 2 s delay from advancing, however many frames pass. It starts to
    // count down once the scale is 1 again, and 130 frames are then enough.
    Frames(200);
    EXPECT_EQ(runs, 2);
    eng::Time::SetTimeScale(1);
    Frames(130);
    EXPECT_EQ(runs, 3);
}

TEST_F(ManagersTest, RewardRequestSpendsTicketThenCompletesOnceWithoutAd) {
    BuildHub(true);
    Managers* m = Managers::Instance();
    m->Archive()->Items().SetVideoTicket(3);
    int broadcasts = 0;
    eng::EventBus::AddListener("EVENT_VIDEOTICKET_CHANGED", std::function<void()>([&] { ++broadcasts; }));
    std::vector<std::pair<bool, bool>> results;
    auto cb = [&](bool s, bool c, VQRewardElement::VQRewardADType, const VQRewardValue& v) {
        results.push_back({s, c});
        EXPECT_EQ(std::get<int>(v), 7);
    };
    m->ShowRewardADWrapper(VQRewardElement::VQRewardADType::CollectTipBox, 7, cb);
    // One ticket pays for the reward, 3 to 2, and the change is broadcast once.
    EXPECT_EQ(m->Archive()->Items().VideoTicket(), 2);
    EXPECT_EQ(broadcasts, 1);
    // With no ticket left the second request has to fall back on an ad, and it reports false for
    // both flags. No frame runs before the results are read, so both callbacks must come from
    // within the calls.
    m->Archive()->Items().SetVideoTicket(0);
    m->ShowRewardADWrapper(VQRewardElement::VQRewardADType::CollectTipBox, 7, cb);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], std::make_pair(true, true));
    EXPECT_EQ(results[1], std::make_pair(false, false));
}

TEST_F(ManagersTest, MainThreadDispatcherRunsQueuedActionsNextFrame) {
    auto* go = eng::GameObject::Create("D");
    auto* d = go->AddComponent<MainThreadDispatcher>();
    int runs = 0;
    d->Enqueue([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    // Enqueue only stores the action. The frame runs it and empties the queue, so it cannot run a
    // second time.
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(d->PendingCount(), 0u);
}

}  // namespace
}  // namespace cafe
