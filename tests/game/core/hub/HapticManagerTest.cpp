#include <gtest/gtest.h>

#include <vector>

#include "TestHub.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace cafe {
namespace {

class HapticManagerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Haptics::Clear();
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        haptic = hub->Haptic();
    }
    void TearDown() override {
        eng::Haptics::Clear();
        EngineTest::TearDown();
    }
    size_t Light() const { return eng::Haptics::Count(eng::HapticImpact::Light); }
    // Frames (of `dt`) until the light count changes; -1 when it never does within `limit`.
    int FramesToNextLight(double dt, int limit) {
        const size_t before = Light();
        for (int i = 1; i <= limit; ++i) {
            Frame(dt);
            if (Light() != before) return i;
        }
        return -1;
    }
    test::TempDir dir;
    Managers* hub = nullptr;
    HapticManager* haptic = nullptr;
};

TEST_F(HapticManagerTest, ImpactsAndEventsPlayTheirPresetAndAreLoggedAtDebugLevel) {
    eng::Log::Capture log;
    struct Case {
        void (HapticManager::*op)();
        eng::HapticImpact impact;
    } cases[] = {
        {&HapticManager::HapticLightImpact, eng::HapticImpact::Light},
        {&HapticManager::HapticMediumImpact, eng::HapticImpact::Medium},
        {&HapticManager::HapticHeavyImpact, eng::HapticImpact::Heavy},
        {&HapticManager::HapticsButtonClick, eng::HapticImpact::Light},
        {&HapticManager::HapticsLevelSuccess, eng::HapticImpact::Light},
        {&HapticManager::HapticsLevelFail, eng::HapticImpact::Heavy},
        {&HapticManager::HapticsArriveAtFinishLine, eng::HapticImpact::Medium},
        {&HapticManager::HapticsMoneyObtained, eng::HapticImpact::Light},
    };
    for (const Case& c : cases) {
        eng::Haptics::Clear();
        (haptic->*c.op)();
        ASSERT_EQ(eng::Haptics::Requests().size(), 1u);
        EXPECT_EQ(eng::Haptics::Requests()[0].impact, c.impact);
    }
    EXPECT_TRUE(log.Contains("haptics: heavy impact"));
}

TEST_F(HapticManagerTest, ALightChannelPulsesOnTheFirstFramePastItsPeriodNotAtIt) {
    haptic->HapticLightStart(0.3f);
    // 0.1 s frames: 0.3 is reached on the third and passed on the fourth.
    EXPECT_EQ(FramesToNextLight(0.1, 10), 4);
    // The remainder (0.1) carries: the next pulse comes 0.3 s of game time later.
    EXPECT_EQ(FramesToNextLight(0.1, 10), 3);
    haptic->HapticLightStop();
    EXPECT_EQ(FramesToNextLight(0.1, 10), -1);
}

TEST_F(HapticManagerTest, AStartKeepsARunningPeriodAndAPublicStopPutsTheDefaultBack) {
    haptic->HapticMediumStart(0.2f);
    haptic->HapticMediumStart(0.9f);
    EXPECT_FLOAT_EQ(haptic->MediumPeriod(), 0.2f);
    haptic->HapticStopAll();
    EXPECT_FALSE(haptic->IsMediumRunning());
    EXPECT_FLOAT_EQ(haptic->MediumPeriod(), 0.2f);  // kept by the stop-all
    haptic->HapticMediumStop();
    EXPECT_FLOAT_EQ(haptic->MediumPeriod(), 0.5f);
}

TEST_F(HapticManagerTest, NoChannelAdvancesWhileTimeIsFrozen) {
    haptic->HapticLightStart(0.3f);
    haptic->HapticHeavyStart(0.5f);
    eng::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_TRUE(eng::Haptics::Requests().empty());
    eng::Time::SetTimeScale(1);
    Frames(40);
    EXPECT_FALSE(eng::Haptics::Requests().empty());
}

TEST_F(HapticManagerTest, WithVibrationOffTheDeviceGetsNothingButChannelsRunAndTheShortTapRecordsItsTime) {
    hub->Archive()->Option().SetVibration(false);
    haptic->HapticLightStart(0.3f);
    haptic->HapticsLevelFail();
    Frames(5, 0.125);  // 0.625 s: the light channel has passed its period twice
    EXPECT_TRUE(haptic->IsLightRunning());
    haptic->PlayShort();  // refused by the option, but its time is taken
    hub->Archive()->Option().SetVibration(true);
    haptic->PlayShort();  // the same instant: inside 0.07 s of the recorded one
    EXPECT_TRUE(eng::Haptics::Requests().empty());
    Frame(0.125);
    haptic->PlayShort();
    // The short tap's light impact; the channel (0.15 s into its period) has not pulsed again.
    EXPECT_EQ(eng::Haptics::Requests().size(), 1u);
}

TEST_F(HapticManagerTest, TheJewelChannelEndsOneSecondAfterTheFirstCallWhateverCameLater) {
    haptic->HapticsJewelRewarded();
    EXPECT_TRUE(haptic->IsLightRunning());
    EXPECT_FLOAT_EQ(haptic->LightPeriod(), 0.5f);
    Frames(24, 0.025);  // 0.6 s
    haptic->HapticsJewelRewarded();
    Frames(15, 0.025);  // 0.975 s
    EXPECT_TRUE(haptic->IsLightRunning());
    Frames(2, 0.025);  // past 1 s: the first call's stop ends the run
    EXPECT_FALSE(haptic->IsLightRunning());
    Frames(40, 0.025);  // the second stop finds it already stopped
    EXPECT_FALSE(haptic->IsLightRunning());
}

TEST_F(HapticManagerTest, TheShortTapPlaysAtMostOncePerSeventyMilliseconds) {
    // The first 0.07 s of game time count as inside the interval of the start.
    haptic->PlayShort();
    EXPECT_EQ(Light(), 0u);
    Frames(4, 0.025);  // 0.1 s
    haptic->PlayShort();
    EXPECT_EQ(Light(), 1u);
    Frames(2, 0.025);  // 0.05 s later: dropped
    haptic->PlayShort();
    EXPECT_EQ(Light(), 1u);
    Frames(1, 0.025);  // 0.075 s after the last accepted one
    haptic->PlayShort();
    EXPECT_EQ(Light(), 2u);
}

}  // namespace
}  // namespace cafe
