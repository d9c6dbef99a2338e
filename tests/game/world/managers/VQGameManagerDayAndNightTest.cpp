/*
 * Checks the café's day clock: how game time runs from opening to closing, when it is saved, who
 * hears about closing, and how light, sky and working hours follow from it. Tests move the clock
 * by stepping frames or by setting its seconds, then read it back from the clock, from the record
 * file or from the scene. A frame is a sixtieth of a real second and moves a running clock by one
 * game second, so frame counts convert directly. The first frame puts the clock at opening time,
 * so tests let it pass before they set a time of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/FileUtil.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/data/archive/cafe/ArchiveCityDataDayAndNight.h"
#include "world/WorldFixture.h"

// Switches the two options that decide whether the clock drives the sky exposure and the ambient
// colour.
template <>
struct eng::Designer<struct DayClockTestTag> {
    static void UseSky(cafe::VQGameManagerDayAndNight& c, bool sky, bool ambient) {
        c._useSkyboxExposure = sky;
        c._useAbmientColor = ambient;
    }
};

namespace cafe {
namespace {

// Has two methods of the same shape, so a test can offer a callback that differs from the
// registered one by method only.
class ClosingListener : public eng::Component {
public:
    void OnClosing() { ++calls; }
    void OnOther() { ++otherCalls; }
    int calls = 0;
    int otherCalls = 0;
};

class DayClockTest : public test::WorldTest {
protected:
    // The time scale is global to the engine, so it goes back to 1 even when a test stopped
    // half-way, and before the base fixture takes the world down.
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    // If closing is already flagged, registering calls the listener at once, so its count may be 1
    // on return.
    ClosingListener* Listen() {
        auto* l = eng::GameObject::Create("Player")->AddComponent<ClosingListener>();
        Clock()->RegisterEvent_CafeClosing({l, &ClosingListener::OnClosing});
        return l;
    }
    std::string RecordFile() const { return Cafe()->DayAndNight().FilePath(); }
    // The clock as the record file holds it; -1 without a file.
    float SavedSeconds() const {
        ArchiveCityDataDayAndNight record;
        return record.Load(RecordFile()) ? record.GetElapsedSeconds() : -1.f;
    }
    int SavedDay() const {
        ArchiveCityDataDayAndNight record;
        return record.Load(RecordFile()) ? record.GetCurrentDay() : -1;
    }
};

TEST_F(DayClockTest, ADayAt60xEndsExactlyAtClosingWithOneCallAndFileWritesAtMostOncePerSecond) {
    ClosingListener* listener = Listen();
    world->StartGame();
    Frame();  // first frame: the clock goes to opening time
    // Opening is 28800 s, and the same frame already adds its one game second, giving 28801.
    ASSERT_NEAR(Clock()->GetCurrentSeconds(), 8 * 3600.f + 1.f, 0.01f);

    std::vector<int> writeFrames;
    float lastSaved = SavedSeconds();
    // 13 game hours at 60x are 780 real seconds, 46800 frames; a few more show nothing moves.
    for (int frame = 1; frame <= 46800 + 120; ++frame) {
        eng::FrameDriver::StepFrames(1);
        // A write is noticed by the saved value changing, which works because the running clock is
        // at a new second by each save.
        const float saved = SavedSeconds();
        if (saved != lastSaved) writeFrames.push_back(frame);
        lastSaved = saved;
    }

    // Compared exactly, since closing sets the clock to 21 * 3600 and does not leave whatever the
    // frame sums add up to.
    EXPECT_EQ(Clock()->GetCurrentSeconds(), 75600.f);
    EXPECT_EQ(SavedSeconds(), 75600.f);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_TRUE(Clock()->IsPaused());
    EXPECT_TRUE(Clock()->IsTimeCafeClosed());
    // About one write per real second of the 780 (a float frame step may need a 61st frame).
    ASSERT_GE(writeFrames.size(), 760u);
    EXPECT_LE(writeFrames.size(), 781u);
    // Every write but the one at closing comes a full real second after the one before.
    for (size_t i = 1; i + 1 < writeFrames.size(); ++i)
        EXPECT_GE(writeFrames[i] - writeFrames[i - 1], 60) << "write " << i;
}

// Separates two ways of standing still: time scale 0 stops game time but not the save timer, which
// runs on real time, whereas Pause stops both.
TEST_F(DayClockTest, FrozenTimeStandsTheClockButStillWritesEachRealSecondWhilePausedWritesNothing) {
    world->StartGame();
    Frame();
    const float before = Clock()->GetCurrentSeconds();
    eng::Time::SetTimeScale(0);
    // With the file gone, its return is proof of a new write, even though the saved value would be
    // the same.
    ASSERT_TRUE(eng::FileUtil::Delete(RecordFile()));
    // 50 frames are less than a real second and the 15 after them carry it past one, so the write
    // falls between the two checks.
    Frames(50);
    EXPECT_FALSE(eng::FileUtil::Exists(RecordFile()));
    Frames(15);
    EXPECT_TRUE(eng::FileUtil::Exists(RecordFile()));
    EXPECT_EQ(Clock()->GetCurrentSeconds(), before);
    EXPECT_EQ(SavedSeconds(), before);

    eng::Time::SetTimeScale(1);
    Clock()->Pause();
    ASSERT_TRUE(eng::FileUtil::Delete(RecordFile()));
    // More than two real seconds, so a save timer still running would have written at least once.
    Frames(130);
    EXPECT_FALSE(eng::FileUtil::Exists(RecordFile()));
    EXPECT_EQ(Clock()->GetCurrentSeconds(), before);
}

TEST_F(DayClockTest, ARestoreAtOrPastClosingFlagsClosingAndTheListenerHearsItTwice) {
    world->StartGame();
    Frame();
    // 30 s past closing. The restore raises the closed flag but leaves the clock running, and the
    // pull back to 75600 waits for the next frame.
    Clock()->ResetElapsedSecondsWith(21 * 3600.f + 30.f);
    EXPECT_TRUE(Clock()->IsTimeCafeClosed());
    EXPECT_FALSE(Clock()->IsPaused());
    ClosingListener* listener = Listen();
    EXPECT_EQ(listener->calls, 1);  // registered after the restore: called at once
    Frame();
    EXPECT_EQ(listener->calls, 2);  // the first running frame clamps, saves and calls again
    EXPECT_EQ(Clock()->GetCurrentSeconds(), 75600.f);
    EXPECT_TRUE(Clock()->IsPaused());
    // The clock is paused now, so further frames do not repeat the closing call.
    Frames(10);
    EXPECT_EQ(listener->calls, 2);

    // A restore before closing sets nothing.
    Clock()->Cleanup();
    // 20:59:59 is 75599, one second short of closing, which shows where the limit lies.
    Clock()->ResetElapsedSecondsWith(20 * 3600.f + 3599.f);
    EXPECT_FALSE(Clock()->IsTimeCafeClosed());
}

// Dimming runs from 16:00 to 19:00. At 17:30 it is (17.5 - 16) / 3 = 0.5 of the way, so intensity
// is 0.5 and ambient (0.74 + 0.377) / 2 = 0.5585. Times before and after that span hold the end
// values.
TEST_F(DayClockTest, TheLightDimsFromFourToSevenOnTheSceneLightFoundByName) {
    auto makeLight = [] {
        auto* go = eng::GameObject::Create("Directional Light");
        auto* light = go->AddComponent<eng::Light>();
        light->SetType(eng::LightType::Directional);
        return light;
    };
    eng::Light* light = makeLight();
    Frame();  // the first frame puts the clock at opening time
    struct Case {
        float seconds;
        float intensity;
        float ambient;
    };
    // Table defaults: bright 1, dark 0, ambient 0.74 to 0.377.
    const Case cases[] = {
        {10 * 3600.f, 1, 0.74f},  {16 * 3600.f, 1, 0.74f},     {17.5f * 3600.f, 0.5f, 0.5585f},
        {19 * 3600.f, 0, 0.377f}, {20.5f * 3600.f, 0, 0.377f},
    };
    for (const Case& c : cases) {
        Clock()->ResetToStartingTime(c.seconds);
        Frame();  // not started: only the light step runs
        EXPECT_NEAR(light->intensity(), c.intensity, 1e-5f) << c.seconds;
        EXPECT_NEAR(eng::RenderSettings::ambientSkyColor().r, c.ambient, 1e-4f) << c.seconds;
        EXPECT_NEAR(eng::RenderSettings::ambientSkyColor().a, 1.f, 1e-6f);
        // Driving the light must not move the time itself.
        EXPECT_EQ(Clock()->GetCurrentSeconds(), c.seconds);
    }
    // The play scene is reloaded: the old light goes and the clock takes the new one.
    eng::Object::Destroy(light->gameObject());
    // One frame passes with no light in the scene at all, which the clock has to get through
    // before the new one appears.
    Frame();
    eng::Light* second = makeLight();
    // Set bright on purpose: the clock still stands at 20:30, so a drop to 0 shows that it took
    // over this light.
    second->SetIntensity(1);
    Frame();
    EXPECT_EQ(Clock()->DirectionalLight(), second);
    EXPECT_NEAR(second->intensity(), 0.f, 1e-6f);
    // While paused the light stands.
    Clock()->Pause();
    // 9:00 would give full brightness, so a light that stays at 0 proves the pause holds it.
    Clock()->ResetToStartingTime(9 * 3600.f);
    Frame();
    EXPECT_NEAR(second->intensity(), 0.f, 1e-6f);
}

// Only time between 8:00 and 21:00 counts. From 20:00 to 10:00 the next day that is 75600 - 72000
// = 3600 for the evening plus 36000 - 28800 = 7200 for the morning; each full day between adds
// 46800.
TEST_F(DayClockTest, WorkingSecondsCountOnlyOpeningHoursBetweenTwoMoments) {
    auto& record = Cafe()->DayAndNight();
    // Sets the present moment straight on the record, so no frames need to pass between cases.
    auto at = [&](int day, float seconds) {
        record.SetCurrentDay(day, false);
        record.SetElapsedSeconds(seconds, false);
    };
    struct Case {
        int nowDay;
        float nowSeconds;
        int fromDay;
        float fromSecond;
        float expected;
    };
    // The last two rows pass -1 as day or as second, meaning no start is known, and expect the
    // fixed answer 999999.
    const Case cases[] = {
        {4, 36000, 3, 72000, 3600 + 7200},          // 20:00 to the next day 10:00
        {5, 36000, 3, 72000, 3600 + 46800 + 7200},  // one whole working day between
        {3, 50000, 3, 40000, 10000},                // same day
        {3, 50000, 3, 60000, -10000},               // not clamped
        {2, 50000, 3, 40000, 0},                    // the saved day is before the start day
        {4, 36000, 3, 78000, -2400 + 7200},         // a start after closing counts negatively
        {4, 36000, -1, 72000, 999999},
        {4, 36000, 3, -1, 999999},
    };
    for (const Case& c : cases) {
        at(c.nowDay, c.nowSeconds);
        EXPECT_FLOAT_EQ(Clock()->ElapsedSecondsForWorkingHour(c.fromDay, c.fromSecond), c.expected)
            << c.nowDay << " " << c.fromDay << " " << c.fromSecond;
    }
    // The staff record reads the same answer through the record links.
    at(4, 36000);
    ASSERT_NE(ArchiveLinks::WorldClock(), nullptr);
    EXPECT_FLOAT_EQ(ArchiveLinks::WorldClock()->ElapsedSecondsForWorkingHour(3, 72000), 10800);
    EXPECT_EQ(ArchiveLinks::WorldClock()->CurrentDay(), 4);
    // The link goes back to null with the world, so readers have to check it before use.
    eng::Object::Destroy(world->gameObject());
    EXPECT_EQ(ArchiveLinks::WorldClock(), nullptr);
}

// Follows the end-of-day order: let the day close, clean up, pause, then move on.
TEST_F(DayClockTest, MovingToTheNextDayOpensItAtEightAndResetsTheDailyReport) {
    world->StartGame();
    Frame();
    Clock()->ResetElapsedSecondsWith(21 * 3600.f);
    Frame();
    ASSERT_TRUE(Clock()->IsTimeCafeClosed());
    // Income is booked first, so the zero found after the move shows a real reset and not an empty
    // report.
    Cafe()->DailyReport().AddIncomeForSales(VQInteractableType::VQRecipeType::CoffeeLatte, 4.5f, true);
    const int day = Clock()->GetCurrentDay();

    Clock()->Cleanup();
    Clock()->Pause();
    Clock()->MoveToNextDay(true);
    EXPECT_EQ(Clock()->GetCurrentSeconds(), 8 * 3600.f);
    EXPECT_EQ(Clock()->GetCurrentDay(), day + 1);
    // Read from the file, as the new day has to be saved by the move itself; no frame is stepped
    // in between.
    EXPECT_EQ(SavedDay(), day + 1);
    EXPECT_EQ(SavedSeconds(), 8 * 3600.f);
    EXPECT_FLOAT_EQ(Cafe()->DailyReport().GetTotalIncome(), 0.f);
    EXPECT_FALSE(Clock()->IsTimeCafeClosed());
    EXPECT_TRUE(Clock()->IsPaused());  // left as the end-of-day flow set it
    // A whole working day lies ahead: 21 - 8 = 13 hours.
    EXPECT_FLOAT_EQ(Clock()->RemainedSecondsToClosingTime(), 13 * 3600.f);
}

TEST_F(DayClockTest, UnregisteringAnotherCallbackLeavesTheListenerAndCleanupDropsIt) {
    ClosingListener* listener = Listen();
    auto* other = eng::GameObject::Create("Other")->AddComponent<ClosingListener>();
    // Removal must match both object and method. The first call names an object that was never
    // registered, the second the right object with the wrong method, and neither may remove the
    // listener.
    Clock()->UnrgisterEvent_CafeClosing({other, &ClosingListener::OnClosing});
    Clock()->UnrgisterEvent_CafeClosing({listener, &ClosingListener::OnOther});
    world->StartGame();
    Frame();
    // One second before closing, so two frames at one game second each are enough to reach it.
    Clock()->ResetElapsedSecondsWith(20 * 3600.f + 3599.f);
    Frames(2);
    EXPECT_EQ(listener->calls, 1);

    Clock()->UnrgisterEvent_CafeClosing({listener, &ClosingListener::OnClosing});
    Clock()->Cleanup();
    Clock()->ResetElapsedSecondsWith(21 * 3600.f);
    Frame();
    // Closing is reached again, but the count stays at the 1 from before, as the listener is no
    // longer registered.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(other->calls, 0);
}

TEST_F(DayClockTest, TheSkyExposureFollowsTheDimmingWhenAskedAndTheAmbientStaysWhenNot) {
    eng::Designer<DayClockTestTag>::UseSky(*Clock(), true, false);
    eng::Material* sky = eng::Material::Create("Cafe/Skybox", "Sky");
    eng::RenderSettings::SetSkybox(sky);
    eng::RenderSettings::SetAmbientSkyColor({0.1f, 0.2f, 0.3f, 1});
    eng::GameObject::Create("Directional Light")->AddComponent<eng::Light>();
    // Must come before the time is set, because the first frame would overwrite it with opening
    // time.
    Frame();
    Clock()->ResetToStartingTime(17.5f * 3600.f);
    Frame();
    EXPECT_NEAR(sky->GetFloat("_Exposure"), 0.6f, 1e-5f);  // 1 to 0.2, half-way
    // The colour set above is unlike the values the clock would compute, so finding it unchanged
    // shows the clock kept its hands off.
    EXPECT_EQ(eng::RenderSettings::ambientSkyColor(), eng::Color(0.1f, 0.2f, 0.3f, 1));
    // Render settings are shared by all tests, so the sky made here is taken out again.
    eng::RenderSettings::SetSkybox(nullptr);
}

}  // namespace
}  // namespace cafe
