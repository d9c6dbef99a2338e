/*
 * Covers the special skin event through its HUD button with the countdown and its dialog with
 * progress, claim, expiry and exits. The fixture registers an event in the city data with a start
 * time counted back from the UTC clock, then takes the dialog from the pool and shows it. Frames
 * drive refreshes and animations, while the clock that the event is measured against can be moved
 * on separately, so hours pass without running them frame by frame.
 */
#include <string>

#include "HudFixture.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/ui/hud/VQPfUIDialogSpecialSkinEvent.h"

template <>
struct eng::Designer<struct HudSkinEventTestTag> {
    static eng::Text* Time(cafe::VQPfUIButtonSpecialSkinEvent& b) { return b._textRemainedTime.Get(); }
    static eng::Text* Time(cafe::VQPfUIDialogSpecialSkinEvent& d) { return d._textRemainedTime.Get(); }
    static cafe::VQPfUIProgressBarEx* Bar(cafe::VQPfUIDialogSpecialSkinEvent& d) {
        return d._progressBar.Get();
    }
    static eng::RectTransform* Stamp(cafe::VQPfUIDialogSpecialSkinEvent& d) { return d._expiredText.Get(); }
    static eng::Image* Shade(cafe::VQPfUIDialogSpecialSkinEvent& d) {
        return d._imageExpiredBackground.Get();
    }
};

namespace cafe::test {
namespace {

using K = eng::Designer<HudSkinEventTestTag>;
using Skin = DescriptorElement::VQSkinType;

class HudSkinEvent : public HudTest {
protected:
    // Adds a table row for the skin that the events here give. The base fixture goes first, and
    // the skin table is created only if that left none.
    void AdjustTables(VQStaticDataAssets& assets) override {
        HudTest::AdjustTables(assets);
        VQStaticDataSkin::VQStaticDataSkinItem row;
        row.SkinType = Skin::Cafe3;
        row.SkinTypeIcon = "Sprites/Icons/Skin/Cafe3";
        if (!assets.Skin) assets.Skin = std::make_shared<VQStaticDataSkin>();
        assets.Skin->SetRows({}, {row});
    }
    // An event of `goal` checkouts with `current` done, started `ago` seconds back, lasting `length`.
    void StartEvent(int goal, int current, double ago, double length) {
        // Removes the event of an earlier case first, so that the new one becomes the current
        // event.
        Cafe()->Skin().SpecialSkinEvent_RemoveCurrentEvent(false);
        Cafe()->Skin().SpecialSkinEvent_RegisterNewEvent(
            Skin::Cafe3, goal, current, eng::Clock::UtcNow().AddSeconds(-ago), float(length), false);
    }
    // Returns null if the pool gives no dialog, so a caller can check that before use. The exit
    // callback is moved into the dialog.
    VQPfUIDialogSpecialSkinEvent* OpenDialog(std::function<void()> onExit = {}) {
        auto* d = services->ObjectPool()->PopupObject<VQPfUIDialogSpecialSkinEvent>(
            VQObjectPoolItemType::VQPfUIDialogSpecialSkinEvent, nullptr);
        if (d) d->ShowDialog(Skin::Cafe3, nullptr, {}, std::move(onExit));
        return d;
    }
};

TEST_F(HudSkinEvent, TheButtonEndsOnceAndANewStartReArmsIt) {
    BuildHud();
    hud->ShowAllUI(true);
    hud->SpecialSkinEvent_ShowButton(true);
    int ended = 0;
    hud->OnButtonSpecialSkinEventTimeComplete() = [&ended](eng::Component*) { ++ended; };
    VQPfUIButtonSpecialSkinEvent* button = hud->ButtonSpecialSkinEvent();
    // The event began 100 s ago and lasted 60 s, so it is over when it is set. The text must say
    // so at once, and the end callback may run just once although the button goes on refreshing
    // for three more seconds.
    hud->SpecialSkinEvent_SetEventStartTime(eng::Clock::UtcNow().AddSeconds(-100), 60);
    EXPECT_EQ(K::Time(*button)->text(), "ENDED");
    Seconds(3.1f);
    EXPECT_EQ(ended, 1) << "however many refreshes follow";
    // A new start time arms the end callback again. The button leaves out the seconds, so 2 h 15
    // min 30 s reads "2h 15m".
    hud->SpecialSkinEvent_SetEventStartTime(eng::Clock::UtcNow(), 2 * 3600 + 15 * 60 + 30);
    EXPECT_EQ(K::Time(*button)->text(), "2h 15m");
    // The clock jumps past the end in one step, and the button finds out at its next refresh, so a
    // little over a second of frames has to follow.
    eng::Clock::AdvanceFixed(eng::TimeSpan::FromHours(3));
    Seconds(1.05f);
    EXPECT_EQ(ended, 2);
}

// The bar is current over goal, capped at 1: 3 of 10 gives 0.3 and 9 of 4 gives 1. Claim needs
// current to reach the goal, so a goal of 0 can be claimed at once although its bar stays empty.
TEST_F(HudSkinEvent, TheDialogShowsProgressAndClaimOnlyAtTheGoal) {
    struct Case {
        int goal, current;
        float bar;
        bool claim;
    };
    const Case cases[] = {{10, 3, 0.3f, false}, {10, 10, 1.f, true}, {0, 0, 0.f, true}, {4, 9, 1.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.goal));
        StartEvent(c.goal, c.current, 60, 3600);
        VQPfUIDialogSpecialSkinEvent* d = OpenDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(K::Bar(*d)->GetValue(), c.bar);
        EXPECT_EQ(d->ButtonClaim()->GetEnabled(), c.claim);
        d->DestroySelf(0, 0);
    }
    // The event started 60 s ago, so the length has that minute added: 3970 - 60 = 3910 s, which
    // reads "1h 5m 10s left".
    StartEvent(10, 3, 60, 3600 + 5 * 60 + 10 + 60);
    VQPfUIDialogSpecialSkinEvent* d = OpenDialog();
    EXPECT_EQ(K::Time(*d)->text(), "1h 5m 10s left");
}

TEST_F(HudSkinEvent, AnEndedEventDarkensUnlessItWasCompleted) {
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "open");
        // Started two hours ago and lasting one, the event is over in both runs, and what differs
        // is whether it was completed.
        StartEvent(10, completed ? 10 : 3, 7200, 3600);
        VQSpecialSkinEventInfo* info = Cafe()->Skin().SpecialSkinEvent_GetCurrentEvent();
        info->EventResult = completed ? DescriptorElement::VQEventResult::EventCompleted
                                      : DescriptorElement::VQEventResult::EventStarted;
        VQPfUIDialogSpecialSkinEvent* d = OpenDialog();
        EXPECT_TRUE(d->IsEventExpired());
        // Gives the expiry animation time to reach its end values, since the checks below compare
        // final scale and opacity.
        Seconds(2.2f);
        if (completed) {
            EXPECT_FLOAT_EQ(K::Stamp(*d)->localScale().x, 0.f);
            EXPECT_FLOAT_EQ(K::Shade(*d)->color().a, 0.f);
        } else {
            EXPECT_FLOAT_EQ(K::Stamp(*d)->localScale().x, 1.f);
            EXPECT_NEAR(K::Shade(*d)->color().a, 0.97f, 1e-4f);
        }
        d->DestroySelf(0, 0);
    }
}

// The log holds the callbacks in the order they ran. Browsing must report itself before the exit
// callback, and the plain exit button must cause the exit entry alone.
TEST_F(HudSkinEvent, ExitWithoutAFadePointLeavesAtOnceAndBrowseNoticesFirst) {
    StartEvent(10, 3, 60, 3600);
    std::vector<std::string> log;
    VQPfUIDialogSpecialSkinEvent* d = OpenDialog([&log] { log.push_back("exit"); });
    d->OnBrowserSkin = [&log] { log.push_back("browse"); };
    Seconds(0.6f);  // popped in
    Tap(ScreenPoint(d->ButtonBrowserSkins()->GetCenterPoint()));
    EXPECT_EQ(log, (std::vector<std::string>{"browse", "exit"}));
    EXPECT_TRUE(d->IsObjectPooled());
    // The callbacks write to the same log, so the entries of the first dialog are cleared before
    // the second is opened.
    log.clear();
    d = OpenDialog([&log] { log.push_back("exit"); });
    Seconds(0.6f);
    Tap(ScreenPoint(d->ButtonExit()->GetCenterPoint()));
    EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
    EXPECT_TRUE(d->IsObjectPooled());
}

}  // namespace
}  // namespace cafe::test
