// The cover over a rewarded offer: shown while no rewarded ad is loaded, checked on unscaled time.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/ads/VQPfUIADLoadChecker.h"
#include "ui/ScriptedAD.h"

template <>
struct eng::Designer<struct CheckerTestTag> {
    static void Pivot(cafe::VQPfUIADLoadChecker& c, eng::Transform* t) { c._pivot = t; }
};

namespace cafe::test {
namespace {

class ADLoadCheckerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        // The hub is built with ScriptedAD as its ad manager, which is what makes the static_cast
        // below valid.
        hub = BuildTestHub<AudioManager, ScriptedAD>();
        ads = static_cast<ScriptedAD*>(hub->AD());
        // Tests start with no ad loaded and flip this flag to play an ad arriving or being used
        // up.
        ads->loaded = false;
    }
    void TearDown() override {
        // The time scale is global and the first test leaves it at 0, which would freeze game time
        // for tests that follow.
        eng::Time::SetTimeScale(1.f);
        EngineTest::TearDown();
        ArchivePaths::SetRoot("");
    }
    // A checker on `offer` over `pivot`, wired as the builders wire it (the pivot set after waking).
    VQPfUIADLoadChecker* Checker(eng::GameObject* offer, eng::Transform* pivot) {
        // The component is added first, so the checker can wake without a pivot and has to cope
        // with getting it afterwards.
        auto* c = offer->AddComponent<VQPfUIADLoadChecker>();
        eng::Designer<CheckerTestTag>::Pivot(*c, pivot);
        return c;
    }
    TempDir dir;
    Managers* hub = nullptr;
    ScriptedAD* ads = nullptr;
};

TEST_F(ADLoadCheckerTest, TheCoverShowsUntilAnAdIsLoadedAndAgainOnceItIsUsed) {
    auto* offer = eng::GameObject::Create("Offer");
    // The cover is a child of the offer, so hiding it leaves the checker's own object active and
    // the checks go on.
    auto* cover = eng::GameObject::Create("Cover", offer->transform());
    Checker(offer, cover->transform());
    eng::Time::SetTimeScale(0.f);  // the checks run on unscaled time
    Frame();
    EXPECT_TRUE(cover->activeSelf());
    Frames(10);
    EXPECT_TRUE(cover->activeSelf());
    ads->loaded = true;
    // One frame is enough for a change of the flag to reach the cover, in either direction.
    Frame();
    EXPECT_FALSE(cover->activeSelf());
    ads->loaded = false;
    Frame();
    EXPECT_TRUE(cover->activeSelf());
}

// A null pivot is accepted: 20 frames without an ad and 20 with one leave both objects active.
TEST_F(ADLoadCheckerTest, WithoutAPivotTheCheckerDoesNothing) {
    auto* offer = eng::GameObject::Create("Offer");
    auto* child = eng::GameObject::Create("Child", offer->transform());
    Checker(offer, nullptr);
    Frames(20);
    ads->loaded = true;
    Frames(20);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_TRUE(child->activeSelf());
}

// Offer and pivot are the same object here. Hiding it also stops the checker, so losing the ad
// later cannot bring it back, unlike the separate cover above.
TEST_F(ADLoadCheckerTest, APivotOnItsOwnObjectHidesItselfOnceAnAdIsLoaded) {
    auto* offer = eng::GameObject::Create("Offer");
    auto* c = offer->AddComponent<VQPfUIADLoadChecker>();
    eng::Designer<CheckerTestTag>::Pivot(*c, offer->transform());
    Frames(20);
    EXPECT_TRUE(offer->activeSelf());
    ads->loaded = true;
    Frames(2);
    EXPECT_FALSE(offer->activeSelf());
    ads->loaded = false;
    Frames(20);
    EXPECT_FALSE(offer->activeSelf());  // hidden, it checks no more
}

}  // namespace
}  // namespace cafe::test
