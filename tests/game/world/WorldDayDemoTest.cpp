/*
 * Runs a whole cafe day frame by frame, from the start of the game to the automatic pause at
 * closing, and then goes through the end-of-day steps into the next morning. A watcher component
 * collects the delivery boxes and the closing call, while the loop compares the saved file with
 * its last state to count writes. The printed lines trace the progress and the expectations
 * afterwards check it. Clean-up, pause, move to the next day and resume are called in that order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/archive/cafe/ArchiveCityDataDayAndNight.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

using T = VQInteractableType::VQType;

// The director's and the player's side of one day: boxes handed over and the closing call.
class DayWatcher : public eng::Component {
public:
    void OnHandleOrder(VQDataTypeOrderInfo* order, int /*maximum*/) {
        // Engine time, not the day clock, which runs about sixty times faster.
        boxTimes.push_back(eng::Time::timeAsDouble());
        std::printf("  box %d of order %llu at %.2f s\n", order->OrderProcessedCount + 1,
                    static_cast<unsigned long long>(order->OrderID), eng::Time::timeAsDouble());
    }
    void OnClosing() {
        ++closingCalls;
        std::printf("  closing call at day second %.0f\n",
                    VQGameManager::Instance()->DayAndNight()->GetCurrentSeconds());
    }
    std::vector<double> boxTimes;
    int closingCalls = 0;
};

using WorldDayDemo = test::WorldTest;

TEST_F(WorldDayDemo, AWholeDayRunsThroughTheFrameLoopIntoTheNextMorning) {
    auto* watcher = eng::GameObject::Create("Director")->AddComponent<DayWatcher>();
    world->Order()->OnHandleOrder.Set(watcher, &DayWatcher::OnHandleOrder);
    Clock()->RegisterEvent_CafeClosing({watcher, &DayWatcher::OnClosing});
    ASSERT_TRUE(world->Order()->AddNewOrder(
        {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk, T::FoodBeverage_Soda}, false, 0));
    world->StartGame();

    const std::string file = Cafe()->DayAndNight().FilePath();
    // Reads the file into a fresh record on each call, so it tells what has reached the disk and
    // not what the live clock holds. It gives -1 when the file cannot be loaded.
    auto saved = [&] {
        ArchiveCityDataDayAndNight r;
        return r.Load(file) ? r.GetElapsedSeconds() : -1.f;
    };
    int writes = 0;
    float lastSaved = saved();
    int lastHour = -1;
    int frames = 0;
    // The day clock gains about one second per frame, so the thirteen hours from 8:00 to 21:00
    // take about 46800 frames. The limit ends the loop if the clock never pauses.
    while (!Clock()->IsPaused() && frames < 50000) {
        eng::FrameDriver::StepFrames(1);
        ++frames;
        const int hour = Clock()->GetCurrentTime().Hours();
        if (hour != lastHour) {
            std::printf("%02d:00 reached after %d frames (%d file writes so far)\n", hour, frames, writes);
            lastHour = hour;
        }
        const float now = saved();
        // A write is noticed by a changed time in the file, so saving the same time again would
        // not be counted.
        if (now != lastSaved) ++writes;
        lastSaved = now;
    }
    std::printf("closed at %.0f s after %d frames: %d file writes, %d closing call(s)\n",
                Clock()->GetCurrentSeconds(), frames, writes, watcher->closingCalls);

    // This is 21:00 exactly. The clock has to stop on the closing second and not a fraction of a
    // step past it.
    EXPECT_EQ(Clock()->GetCurrentSeconds(), 75600.f);
    EXPECT_EQ(watcher->closingCalls, 1);
    // At most one write for every 60 frames, plus one: 46800 frames allow 781.
    EXPECT_LE(writes, frames / 60 + 1);
    ASSERT_EQ(watcher->boxTimes.size(), 3u);
    // The boxes come one second apart, give or take a frame and a half.
    EXPECT_NEAR(watcher->boxTimes[1] - watcher->boxTimes[0], 1.0, 1.5 / 60);
    EXPECT_NEAR(watcher->boxTimes[2] - watcher->boxTimes[1], 1.0, 1.5 / 60);
    EXPECT_TRUE(Cafe()->Order().GetAllPendingOrders().empty());

    // The end of the day: clean up, pause, move on and reload.
    const int day = Clock()->GetCurrentDay();
    world->Cleanup();
    Clock()->Pause();
    Clock()->MoveToNextDay(true);
    std::printf("day %d opens at %02d:%02d\n", Clock()->GetCurrentDay(), Clock()->GetCurrentTime().Hours(),
                Clock()->GetCurrentTime().Minutes());
    EXPECT_EQ(Clock()->GetCurrentDay(), day + 1);
    EXPECT_EQ(Clock()->GetCurrentSeconds(), 8 * 3600.f);
    // The new morning must already be in the file here, before the clock runs again.
    EXPECT_EQ(saved(), 8 * 3600.f);
    Clock()->Resume();
    Frames(60);
    EXPECT_NEAR(Clock()->GetCurrentSeconds(), 8 * 3600.f + 60, 0.1f);
    EXPECT_EQ(watcher->closingCalls, 1);  // the clean-up dropped the listener
}

}  // namespace
}  // namespace cafe
