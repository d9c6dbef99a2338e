/*
 * Checks what hints share through their base, using the tap hand as the concrete example: delayed
 * starts, visibility, time freezing, the ways a hint ends and the conversion of world points to
 * screen points. Hints are built from Kit::TapValues, started, and then driven by frames of chosen
 * length and simulated pointer events. Much of it counts OnExit calls, as a press or the
 * auto-destroy timer must raise exactly one while a direct DestroySelf raises none. The time scale
 * is changed in several tests and decides whether a timer moves at all.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "tests/game/director/tutorial/TutorialTestKit.h"

namespace cafe::test {
namespace {

using eng::PointerKind;
using eng::PointerPhase;

class VQTutorialBaseTest : public TutorialTest {};

// The wait begins on the frame after the call. Ten frames of 0.1 s use up the 1 s delay as counted
// from the call, yet the start comes on the eleventh. Until then the hint is pending: IsStarted is
// false and IsStartedOrPending true.
TEST_F(VQTutorialBaseTest, DelayedStartWaitsOneFramePlusTheDelayInGameTime) {
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    tap->StartTutorial(1.f);
    EXPECT_FALSE(tap->IsStarted());
    EXPECT_TRUE(tap->IsStartedOrPending());
    Frames(10, 0.1);  // one second: a wait started at the call would end here
    EXPECT_FALSE(tap->IsStarted());
    EXPECT_FALSE(tap->IsVisible());
    Frame(0.1);
    EXPECT_TRUE(tap->IsStarted());
    EXPECT_TRUE(tap->IsVisible());
}

// The delay counts scaled time, so 120 frames of 0.1 s, 12 s of real time, leave the first hint
// pending.
TEST_F(VQTutorialBaseTest, DelayedStartNeverFiresWhileTimeIsFrozenAndStopCancelsIt) {
    Kit::TapValues v;
    auto* frozen = Kit::Tap(v);
    auto* stopped = Kit::Tap(v);
    eng::Time::SetTimeScale(0.f);
    frozen->StartTutorial(1.f);
    Frames(120, 0.1);
    EXPECT_FALSE(frozen->IsStarted());
    EXPECT_FALSE(frozen->IsVisible());
    EXPECT_TRUE(frozen->IsStartedOrPending());

    eng::Time::SetTimeScale(1.f);
    // Started after the scale is back at 1, so that its delay really runs. Stopping at 0.5 s of
    // the 1 s delay must cancel it for good, and the 3 s that follow would expose a late start.
    stopped->StartTutorial(1.f);
    Frames(5, 0.1);
    stopped->StopTutorial();
    EXPECT_FALSE(stopped->IsStartedOrPending());
    Frames(30, 0.1);
    EXPECT_FALSE(stopped->IsStarted());
    EXPECT_FALSE(stopped->IsVisible());
}

TEST_F(VQTutorialBaseTest, HintIsHiddenAtCreationAndStartingTwiceIsIgnoredByTheBase) {
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    EXPECT_FALSE(tap->IsVisible());
    tap->StartTutorial(0.f);
    EXPECT_TRUE(tap->IsStarted());
    EXPECT_TRUE(tap->IsVisible());
    // Hidden by hand first: if the second start ran the base's start again, the pivot would become
    // visible.
    tap->ShowTutorial(false);
    tap->StartTutorial(0.f);  // the base does nothing, so the pivot stays as it was
    EXPECT_FALSE(tap->IsVisible());
}

// A pausing hint does not remember the scale it found. Starting from 0.5 shows this, since a
// restored scale would read 0.5 and not 1.
TEST_F(VQTutorialBaseTest, PausingHintFreezesTimeAndStopOrDisableSetsTheScaleToOne) {
    Kit::TapValues v;
    v.pauseTime = true;
    auto* tap = Kit::Tap(v);
    eng::Time::SetTimeScale(0.5f);
    tap->StartTutorial(0.f);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    tap->StopTutorial();
    EXPECT_EQ(eng::Time::timeScale(), 1.f);  // not the 0.5 it was before

    // The stop left the scale at 1, so 0.5 is set again before the same check is made for
    // deactivation.
    eng::Time::SetTimeScale(0.5f);
    tap->StartTutorial(0.f);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    tap->gameObject()->SetActive(false);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

// One kind of press, with or without a button under it.
struct PressCase {
    const char* name;
    PointerKind kind;
    bool overButton;
};

// A hint must notice a press even when the UI handles it too, and must not swallow it: the button
// still counts one click.
TEST_F(VQTutorialBaseTest, AnyPressEndsTheHintWithOneExitEvenOverAButton) {
    const PressCase cases[] = {
        {"touch", PointerKind::Touch, false},
        {"pen", PointerKind::Pen, false},
        {"mouse", PointerKind::Mouse, false},
        {"mouse over a button", PointerKind::Mouse, true},
        {"touch over a button", PointerKind::Touch, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so no hint, button or held pointer carries over from the
        // one before.
        eng::Engine::Reset();
        int clicks = 0;
        if (c.overButton) {
            eng::UIFactory::EnsureEventSystem();
            auto* canvas = eng::UIFactory::CreateCanvas("Canvas");
            auto* button = eng::UIFactory::CreateButton("Button", canvas->transform(), "OK", {0, 0}, {4000, 4000});
            button->onClick().AddListener([&] { ++clicks; });
        }
        Kit::TapValues v;
        auto* tap = Kit::Tap(v);
        eng::Ref<VQPfUITutorialTap> ref = tap;
        int exits = 0;
        tap->OnExit() = [&] { ++exits; };
        tap->StartTutorial(0.f);
        // Frames without input must not end the hint, so the exit below can be put down to the
        // press.
        Frames(3);
        EXPECT_TRUE(ref.IsAlive());
        Pointer(c.kind, PointerPhase::Down);
        Frame();
        EXPECT_EQ(exits, 1);
        EXPECT_FALSE(ref.IsAlive());
        // The release completes the button's click and must not raise a second exit.
        Pointer(c.kind, PointerPhase::Up);
        Frames(2);
        EXPECT_EQ(exits, 1);
        if (c.overButton) {
            EXPECT_EQ(clicks, 1);  // the button still gets its press
        }
    }
}

// The counterpart of the press test: with destroyOnTouch off, neither Down nor Up ends or stops
// the hint.
TEST_F(VQTutorialBaseTest, HintWithoutPressToEndIgnoresPresses) {
    Kit::TapValues v;
    v.destroyOnTouch = false;
    auto* tap = Kit::Tap(v);
    eng::Ref<VQPfUITutorialTap> ref = tap;
    int exits = 0;
    tap->OnExit() = [&] { ++exits; };
    tap->StartTutorial(0.f);
    Frame();
    Pointer(PointerKind::Mouse, PointerPhase::Down);
    Frame();
    Pointer(PointerKind::Mouse, PointerPhase::Up);
    Frame();
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_TRUE(tap->IsStarted());
    EXPECT_EQ(exits, 0);
}

// With a 1 s limit the hint is checked after 0.9 s and again after 1.2 s, on either side of it.
// Freezing time holds the limit back unless unscaledTime is set.
TEST_F(VQTutorialBaseTest, AutoDestroyCountsGameOrRealTime) {
    struct Case {
        const char* name;
        bool unscaled;
        float timeScale;
        bool endsAfterASecond;
    };
    const Case cases[] = {
        {"game time", false, 1.f, true},
        {"game time, frozen", false, 0.f, false},
        {"real time, frozen", true, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Engine::Reset();
        Kit::TapValues v;
        v.destroyOnTouch = false;
        v.autoDestroyTime = 1.f;
        v.unscaledTime = c.unscaled;
        auto* tap = Kit::Tap(v);
        eng::Ref<VQPfUITutorialTap> ref = tap;
        int exits = 0;
        tap->OnExit() = [&] { ++exits; };
        tap->StartTutorial(0.f);
        // Set after the start, so the scale affects the auto-destroy timer and not the start
        // itself.
        eng::Time::SetTimeScale(c.timeScale);
        RunFor(0.9f, 0.1f);
        EXPECT_TRUE(ref.IsAlive());
        RunFor(0.3f, 0.1f);
        EXPECT_EQ(ref.IsAlive(), !c.endsAfterASecond);
        EXPECT_EQ(exits, c.endsAfterASecond ? 1 : 0);
        eng::Time::SetTimeScale(1.f);
    }
}

// The timer stands at 0.4 s of 0.5 when the press arrives, and the 0.2 s frame takes it to 0.6.
// Both reasons to end fall into the same frame, and whichever is handled first must shut out the
// other.
TEST_F(VQTutorialBaseTest, PressAndAutoDestroyInOneFrameRaiseOneExit) {
    Kit::TapValues v;
    v.autoDestroyTime = 0.5f;
    auto* tap = Kit::Tap(v);
    eng::Ref<VQPfUITutorialTap> ref = tap;
    int exits = 0;
    tap->OnExit() = [&] { ++exits; };
    tap->StartTutorial(0.f);
    RunFor(0.4f, 0.1f);
    Pointer(PointerKind::Mouse, PointerPhase::Down);
    Frame(0.2);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(exits, 1);
}

// The callback calls back into the hint that is ending. The hint must therefore still be usable
// while OnExit runs, and neither call may raise the exit again. The extra frame gives a repeated
// exit the chance to show.
TEST_F(VQTutorialBaseTest, ExitCallbackThatStopsTheHintRunsOnce) {
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    int exits = 0;
    tap->OnExit() = [&] {
        ++exits;
        tap->StopTutorial();
        tap->DestroySelf(0.f, 0.f);
    };
    tap->StartTutorial(0.f);
    Frame();
    Pointer(PointerKind::Touch, PointerPhase::Down);
    Frame();
    Frame();
    EXPECT_EQ(exits, 1);
}

// The Ref is dead before a frame has run, even with non-zero arguments. Callers that need the exit
// callback cannot rely on DestroySelf to raise it.
TEST_F(VQTutorialBaseTest, DestroySelfRemovesTheHintWithoutExit) {
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    eng::Ref<VQPfUITutorialTap> ref = tap;
    int exits = 0;
    tap->OnExit() = [&] { ++exits; };
    tap->StartTutorial(0.f);
    tap->DestroySelf(3.f, 1.f);
    EXPECT_FALSE(ref.IsAlive());
    Frame();
    EXPECT_EQ(exits, 0);
}

// Without a main camera the result is the zero vector, so this is checked before MainCamera() is
// called. A point straight ahead maps to the middle of the screen with z set to 0.
TEST_F(VQTutorialBaseTest, WorldPointsAreConvertedThroughTheMainCamera) {
    EXPECT_EQ(VQTutorialBase::CVUIPositionOfWorld({1, 2, 3}), eng::Vector3(0));
    eng::Camera* camera = MainCamera();
    const eng::Vector3 ahead = VQTutorialBase::CVUIPositionOfWorld({0, 0, 10});
    EXPECT_NEAR(ahead.x, eng::Screen::width() * 0.5f, 0.5f);
    EXPECT_NEAR(ahead.y, eng::Screen::height() * 0.5f, 0.5f);
    EXPECT_EQ(ahead.z, 0.f);
    // An off-centre point is compared with the camera's own projection, in x and y alone because
    // the conversion drops the depth.
    const eng::Vector3 expected = camera->WorldToScreenPoint({2, 1, 10});
    const eng::Vector3 off = VQTutorialBase::CVUIPositionOfWorld({2, 1, 10});
    EXPECT_FLOAT_EQ(off.x, expected.x);
    EXPECT_FLOAT_EQ(off.y, expected.y);
}

}  // namespace
}  // namespace cafe::test
