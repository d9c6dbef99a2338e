/*
 * Tests the order panel and the day-and-time panel of the play HUD. The order panel polls the
 * city's pending queue, shows the first order with its countdown and price, and hands it over when
 * a speed-up button is tapped; the tests read those hand-overs from Handed. The day panel turns
 * the world clock, the cafe level and gained experience into text, a bar and a pulse. Most results
 * depend on how much game time has passed, so the lengths of the waits are part of what is tested.
 */
#include <string>

#include "HudFixture.h"
#include "engine/events/EventBus.h"
#include "game/ui/hud/VQHudEvents.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"

template <>
struct eng::Designer<struct HudPanelsTestTag> {
    static eng::Text* Countdown(cafe::VQPfUICurrentOrder& o) { return o._textRemainedTime.Get(); }
    static eng::Text* Day(cafe::VQPfUIDayAndTime& d) { return d._textDay.Get(); }
    static eng::Text* Time(cafe::VQPfUIDayAndTime& d) { return d._textTime.Get(); }
    static eng::Text* AmPm(cafe::VQPfUIDayAndTime& d) { return d._textTimeAmPm.Get(); }
    static eng::Text* Exp(cafe::VQPfUIDayAndTime& d) { return d._textAdditionalXP.Get(); }
    static eng::Text* Level(cafe::VQPfUIDayAndTime& d) { return d._textCafeLevel.Get(); }
    static cafe::VQPfUIProgressBarEx* Bar(cafe::VQPfUIDayAndTime& d) { return d._progressCafeLevel.Get(); }
};

namespace cafe::test {
namespace {

using P = eng::Designer<HudPanelsTestTag>;
using Reason = DescriptorElement::VQReasonNotEnoughEnergy;

class HudPanels : public HudTest {
protected:
    // Builds and shows the HUD and sets the guide count back to zero. Only calls with the speed-up
    // reason are counted, so a guide asked for on other grounds doesn't disturb the tests. The
    // callback captures the fixture, which must therefore outlive its use.
    VQPfUICurrentOrder* ShownOrderPanel() {
        BuildHud();
        hud->ShowAllUI(true);
        guides = 0;
        hud->OnShowGuideForNotEnoughEnergy() = [this](Reason r) {
            if (r == Reason::SpeedUpOrder) ++guides;
        };
        return hud->UICurrentOrder();
    }
    // Taps the screen at the button's centre instead of running the callback, so the way from
    // input to button is tested too.
    void Speed(VQPfUISimpleButton* b) { Tap(ScreenPoint(b->GetCenterPoint())); }
    int guides = 0;
};

TEST_F(HudPanels, TheOrderPanelFollowsThePendingQueueAfterItsFirstSecond) {
    VQPfUICurrentOrder* order = ShownOrderPanel();
    // Uses up the first second with an empty queue, so that the panel is already polling when the
    // order arrives.
    Seconds(1.2f);
    EXPECT_FALSE(order->IsShown());
    AddOrder(65.2);
    Frames(6);  // a tenth of a second
    EXPECT_TRUE(order->IsShown());
    EXPECT_EQ(P::Countdown(*order)->text(), "01:06") << "rounded up";
    EXPECT_EQ(order->ButtonSpeedUp()->MainTitle(), "7");
    Cafe()->Order().RemoveOrder(Cafe()->Order().GetFirstDeliveryOrder()->OrderID, false);
    Frames(6);
    EXPECT_FALSE(order->IsShown());
}

// The order waits in the queue from the start, yet the panel must still be hidden at 0.9 s and be
// out at 1.1 s.
TEST_F(HudPanels, TheFirstPollWaitsOneSecondAndTheClockStandsStillAtTimeScaleZero) {
    AddOrder(30);
    VQPfUICurrentOrder* order = ShownOrderPanel();
    Seconds(0.9f);
    EXPECT_FALSE(order->IsShown());
    Seconds(0.2f);
    EXPECT_TRUE(order->IsShown());
    Cafe()->Order().RemoveOrder(Cafe()->Order().GetFirstDeliveryOrder()->OrderID, false);
    // Time stops after the order was removed, so the panel still shows an order that is gone and
    // would close at its next poll. It may close only once the scale is back at 1; seven frames, a
    // little over a tenth of a second, are enough for that.
    eng::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_TRUE(order->IsShown()) << "no polling while the game stands still";
    eng::Time::SetTimeScale(1);
    Frames(7);
    EXPECT_FALSE(order->IsShown());
}

// Both orders are overdue, by 5 s and by 1 s, and must read 00:00 and cost 0 instead of going
// negative. With no energy at all, either button still hands the order over and no guide appears.
TEST_F(HudPanels, ADueOrderCostsNothingAndBothButtonsHandItOverFree) {
    VQPfUICurrentOrder* order = ShownOrderPanel();
    Items().SetEnergy(0);
    const uint64_t first = AddOrder(-5);
    const uint64_t second = AddOrder(-1);
    Seconds(1.1f);
    EXPECT_EQ(P::Countdown(*order)->text(), "00:00");
    EXPECT_EQ(order->ButtonSpeedUp()->MainTitle(), "0");
    Speed(order->ButtonSpeedUp());
    ASSERT_EQ(Handed().size(), 1u);
    EXPECT_EQ(Handed()[0], first);
    // The hand-over is recorded but the order stays in the queue, so the test removes it to bring
    // the second order to the front.
    Cafe()->Order().RemoveOrder(first, false);
    Speed(order->ButtonSpeedUpByAD());
    ASSERT_EQ(Handed().size(), 2u);
    EXPECT_EQ(Handed()[1], second);
    EXPECT_EQ(Items().Energy(), 0);
    EXPECT_EQ(guides, 0);
    EXPECT_TRUE(order->ButtonSpeedUpByAD()->GetEnabled());
}

// The price for 65.2 s is 7. With 6 energy the guide is asked for and nothing changes; with 10 the
// order is handed over and 3 remain.
TEST_F(HudPanels, TheEnergySpeedUpAsksForEnergyOrSpendsItOnAHandOver) {
    VQPfUICurrentOrder* order = ShownOrderPanel();
    const uint64_t id = AddOrder(65.2);
    Seconds(1.1f);
    Items().SetEnergy(6);
    Speed(order->ButtonSpeedUp());
    EXPECT_EQ(guides, 1);
    EXPECT_TRUE(Handed().empty());
    EXPECT_EQ(Items().Energy(), 6);

    Items().SetEnergy(10);
    eng::EventBus::SetRecording(true);
    // Recording runs just around the tap and starts from an empty list, so the events found below
    // belong to this purchase.
    eng::EventBus::ClearRecorded();
    Speed(order->ButtonSpeedUp());
    eng::EventBus::SetRecording(false);
    ASSERT_EQ(Handed().size(), 1u);
    EXPECT_EQ(Handed()[0], id);
    EXPECT_EQ(Items().Energy(), 3);
    // A second archive loaded from the same file shows that the new amount was written out and not
    // just changed in memory.
    ArchiveItems reread;
    ASSERT_TRUE(reread.Load(Items().FilePath()));
    EXPECT_EQ(reread.Energy(), 3) << "saved";
    bool changed = false, effect = false;
    for (const auto& r : eng::EventBus::Recorded()) {
        // The two events carry different numbers: the changed event has the new total, 3, and the
        // effect event has the difference, -7. Using |= lets them come in any order among other
        // events.
        changed |= r.event == VQHudEvents::kEnergyChanged && r.i == 3;
        effect |= r.event == VQHudEvents::kEnergyEarningEffect && r.i == -7;
    }
    EXPECT_TRUE(changed);
    EXPECT_TRUE(effect);
    EXPECT_EQ(guides, 1);
}

TEST_F(HudPanels, TheAdSpeedUpHandsOverOnlyForAWatchedAdAndAlwaysGivesTheButtonsBack) {
    VQPfUICurrentOrder* order = ShownOrderPanel();
    const uint64_t id = AddOrder(65.2);
    Seconds(1.1f);
    // More than the price of 7, so a charge made by mistake on the ad path would show as 43 and
    // not fail for lack of energy.
    Items().SetEnergy(50);
    // No ticket and no ad: a notice, nothing handed over, both buttons back at once.
    Items().SetVideoTicket(0);
    Speed(order->ButtonSpeedUpByAD());
    EXPECT_TRUE(Handed().empty());
    EXPECT_TRUE(order->ButtonSpeedUp()->GetEnabled());
    EXPECT_TRUE(order->ButtonSpeedUpByAD()->GetEnabled());
    // A saved ticket counts as a watched ad.
    Items().SetVideoTicket(1);
    Speed(order->ButtonSpeedUpByAD());
    ASSERT_EQ(Handed().size(), 1u);
    EXPECT_EQ(Handed()[0], id);
    EXPECT_EQ(Items().Energy(), 50) << "no energy on this path";
    EXPECT_TRUE(order->ButtonSpeedUpByAD()->GetEnabled());
}

// The hour is shown modulo 12, so noon reads as 00: 12:30 gives "00:30" with PM, and 23:59 gives
// "11:59".
TEST_F(HudPanels, TheClockReadsTwelveHourTimeWithAmAndPm) {
    struct Case {
        int h, m;
        const char* time;
        const char* ampm;
    };
    const Case cases[] = {{0, 15, "00:15", "AM"}, {8, 0, "08:00", "AM"},   {12, 30, "00:30", "PM"},
                          {13, 5, "01:05", "PM"}, {23, 59, "11:59", "PM"}, {11, 59, "11:59", "AM"}};
    for (const Case& c : cases) {
        const eng::TimeSpan t = eng::TimeSpan::FromMinutes(c.h * 60 + c.m);
        EXPECT_EQ(VQPfUIDayAndTime::ClockText(t), c.time) << c.h << ":" << c.m;
        EXPECT_STREQ(VQPfUIDayAndTime::AmPmText(t), c.ampm) << c.h << ":" << c.m;
    }
    EXPECT_EQ(VQPfUIDayAndTime::DayText(1), "DAY 01");
    EXPECT_EQ(VQPfUIDayAndTime::DayText(12), "DAY 12");
}

TEST_F(HudPanels, TheDayPanelFollowsTheWorldClock) {
    BuildHud();
    hud->ShowAllUI(true);
    VQPfUIDayAndTime* day = hud->UIDayAndTime();
    Frame();  // the clock starts at opening time on its first frame
    // Sets 47100 s, which is 13:05 and reads "01:05". Set before the first frame, it would be lost
    // when the clock starts at opening time.
    Clock()->ResetElapsedSecondsWith(13 * 3600 + 5 * 60);
    Frames(7);
    EXPECT_EQ(P::Time(*day)->text(), "01:05");
    EXPECT_EQ(P::AmPm(*day)->text(), "PM");
    EXPECT_EQ(P::Day(*day)->text(), VQPfUIDayAndTime::DayText(Clock()->GetCurrentDay()));
}

TEST_F(HudPanels, TheLevelBarIsExperienceOverWhatTheNextLevelNeeds) {
    // The ratio is held between 0 and 1: 500 of 200 stays at full and -5 of 200 at empty. A need
    // of 0 counts as full, which also avoids dividing by zero.
    EXPECT_FLOAT_EQ(VQPfUIDayAndTime::LevelRatio(100, 200), 0.5f);
    EXPECT_FLOAT_EQ(VQPfUIDayAndTime::LevelRatio(0, 0), 1.f) << "nothing needed: full";
    EXPECT_FLOAT_EQ(VQPfUIDayAndTime::LevelRatio(500, 200), 1.f);
    EXPECT_FLOAT_EQ(VQPfUIDayAndTime::LevelRatio(-5, 200), 0.f);
    BuildHud();
    hud->ShowAllUI(true);
    Cafe()->GlobalData().CafeLevel_SetCurrentLevel(2, false);
    hud->DayAndTime_CafeLevel_Refresh(false, 0);
    VQPfUIDayAndTime* day = hud->UIDayAndTime();
    // The level number stands in a colour tag within a longer text, so it is searched for and not
    // compared as a whole.
    EXPECT_NE(P::Level(*day)->text().find("<#ffff00>2</color>"), std::string::npos) << P::Level(*day)->text();
    hud->DayAndTime_CafeLevel_SetFull(false, 0);
    EXPECT_FLOAT_EQ(P::Bar(*day)->GetValue(), 1.f);
}

TEST_F(HudPanels, TheExpPulseRunsTwoSecondsFadesOneAndARestartBeginsAfresh) {
    BuildHud();
    hud->ShowAllUI(true);
    Frame();
    VQPfUIDayAndTime* day = hud->UIDayAndTime();
    eng::Text* exp = P::Exp(*day);
    // The fraction is dropped and not rounded, so 25.7 shows "+25".
    hud->DayAndTime_CafeLevel_Refresh(true, 25.7f);
    EXPECT_EQ(exp->text(), "+25");
    Seconds(0.5f);
    EXPECT_GT(exp->transform()->localScale().x, 1.15f);
    Seconds(1.0f);
    // A second pulse while the first runs starts again at full size one and full opacity.
    hud->DayAndTime_CafeLevel_Refresh(true, 10);
    EXPECT_EQ(exp->text(), "+10");
    EXPECT_FLOAT_EQ(exp->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(exp->alpha(), 1.f);
    // Counted from the restart, 2.05 s is just inside the one-second fade. On the first pulse's
    // timing 3.55 s would have gone by and the text would be empty already.
    Seconds(2.05f);
    EXPECT_LT(exp->alpha(), 1.f);
    EXPECT_EQ(exp->text(), "+10");
    // Reaches 3.1 s after the restart, past the end of the fade, where the text is cleared.
    Seconds(1.05f);
    EXPECT_EQ(exp->text(), "");
    hud->DayAndTime_CafeLevel_Refresh(true, 0);
    EXPECT_EQ(exp->text(), "") << "no pulse without a gain";
}

}  // namespace
}  // namespace cafe::test
