// The day's end played by a player's hands: from the records of an open, staffed cafe a few
// minutes before closing, the player waits for closing time, taps the close-cafe button, reads the
// daily report, taps the next day and finds day 2. The money taken on the way must add up to the
// cent against the day's books, and the records must load again in a fresh process.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DayEndHands.h"
#include "Ledger.h"
#include "PlayWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataCafeOption.h"
#include "support/TempDir.h"

namespace cafe::test {
namespace {

// How long before closing the stage starts, in game seconds: long enough for customers to come
// and pay, short enough that the stage is about closing.
constexpr float kBeforeClosing = 50.f * 60.f;

// Shuts the engine down when the test ends, however it ends, while the test's folder still stands.
struct EngineGuard {
    ~EngineGuard() { eng::Engine::Shutdown(); }
};

// The busy cafe's records with the clock moved on to shortly before closing, rebuilt from them.
bool PrepareCafeNearClosing(std::string& why) {
    ArchiveCityDataWrapper* cafe = PlayWorld::Cafe();
    const VQStaticDataCafeOption* option =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->CafeOption() : nullptr;
    if (!cafe || !option) {
        why = "no cafe records or cafe hours";
        return false;
    }
    cafe->DayAndNight().SetElapsedSeconds(float(option->ClosingHour) * 3600.f - kBeforeClosing, true);
    if (!PlayWorld::PrepareBusyCafe()) {
        why = "the busy cafe was not rebuilt";
        return false;
    }
    if (!TapAwayWelcomeCards()) {
        why = "the welcome cards never gave the player the controls";
        return false;
    }
    ArchiveCityDataWrapper* rebuilt = PlayWorld::Cafe();
    if (!rebuilt || !rebuilt->GlobalData().IsCafeOpened()) {
        why = "the rebuilt cafe is not open";
        return false;
    }
    return true;
}

class DayEndStageTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(DayEndStageTest, ThePlayerClosesAtClosingTimeReadsTheReportAndStartsDayTwoWithTheBooksSquare) {
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors(eng::LogLevel::Error);
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), GetParam())) << "the cafe never opened from the splash scene";
    std::string why;
    ASSERT_TRUE(PrepareCafeNearClosing(why)) << why;
    ASSERT_EQ(PlayWorld::Cafe()->DayAndNight().GetCurrentDay(), 1);

    Ledger ledger;
    ledger.Open();
    ASSERT_TRUE(CloseTheCafeAtClosingTime(why)) << why;
    EXPECT_FALSE(PlayWorld::Cafe()->GlobalData().IsCafeOpened()) << "closing time closes the cafe";
    ASSERT_TRUE(ReadTheDailyReport(why, &ledger)) << why << "\n" << ledger.Text();
    ledger.Close();
    RecordProperty("ledger", ledger.Text());
    EXPECT_EQ(LastDailyReportSeen().day, 1);
    ASSERT_TRUE(StartDayTwo(why)) << why;
    EXPECT_EQ(PlayWorld::Cafe()->DayAndNight().GetCurrentDay(), 2);
    // The night neither takes nor gives money.
    EXPECT_FLOAT_EQ(PlayWorld::Items()->Money(), ledger.MoneyAtStart() + ledger.Sales() + ledger.Tips() +
                                                     ledger.Deliveries() + ledger.Rewards() - ledger.StockBought());

    EXPECT_TRUE(ReloadInAFreshProcess(why)) << why;
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DayEndStageTest, ::testing::Values(1u, 7u, 12345u));

// The window opens at 960 x 540, half the UI's reference screen: the same taps, placed where the
// buttons are drawn at that size, end the day there too.
TEST(DayEndStageOnTheWindowsScreenTest, TapsAtTheSmallerScreenCloseTheCafeAndStartDayTwo) {
    TempDir dir;
    EngineGuard guard;
    eng::Log::Capture errors(eng::LogLevel::Error);
    eng::Engine::Reset();
    eng::Screen::SetSize(960, 540);
    ASSERT_TRUE(PlayWorld::Boot(dir.Path(), 1, false)) << "the cafe never opened from the splash scene";
    std::string why;
    ASSERT_TRUE(PrepareCafeNearClosing(why)) << why;
    Ledger ledger;
    ledger.Open();
    ASSERT_TRUE(CloseTheCafeAtClosingTime(why)) << why;
    ASSERT_TRUE(ReadTheDailyReport(why, &ledger)) << why << "\n" << ledger.Text();
    ledger.Close();
    ASSERT_TRUE(StartDayTwo(why)) << why;
    EXPECT_EQ(PlayWorld::Cafe()->DayAndNight().GetCurrentDay(), 2);
    EXPECT_EQ(eng::Screen::width(), 960);
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

}  // namespace
}  // namespace cafe::test
