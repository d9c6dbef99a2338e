/*
 * Checks how injected pointer and key events become per-frame input state and finger callbacks. A
 * test queues raw events, calls Frame() to have them applied, then reads the polled getters or
 * what its listeners collected. Nothing queued shows up before a Frame, so the order inject,
 * Frame, expect matters, and a further Frame is what ends one-frame edges such as pressed. Input
 * is static state, and most listeners capture locals of the test by reference, so they must not be
 * called once that test has returned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"

namespace eng::test {
namespace {

class InputTests : public EngineTest {
protected:
    // Queues one event; the caller still has to run a Frame for it to count. The button defaults
    // to 0, the left one, so touch and pen calls can leave it out.
    static void Inject(PointerKind kind, PointerPhase phase, int id, Vector2 p, int button = 0) {
        PointerEvent e;
        e.kind = kind;
        e.phase = phase;
        e.id = id;
        e.button = button;
        e.position = p;
        Input::InjectPointer(e);
    }
};

TEST_F(InputTests, TwoFingersPressedAtOnceAreReportedApart) {
    std::vector<std::string> log;
    Input::onFingerDown().Add([&](const Finger& f) { log.push_back("down " + std::to_string(f.index)); });
    Input::onFingerUpdate().Add([&](const Finger& f) {
        // The cast to int keeps the log text short: a float delta would be written as "50.000000"
        // rather than "50".
        log.push_back("move " + std::to_string(f.index) + " " + std::to_string(int(f.ScreenDelta().x)));
    });
    Input::onFingerUp().Add([&](const Finger& f) { log.push_back("up " + std::to_string(f.index)); });
    Inject(PointerKind::Touch, PointerPhase::Down, 7, {100, 100});
    Inject(PointerKind::Touch, PointerPhase::Down, 9, {800, 300});
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    // GetTouch takes a place in the touch list, not a finger id: id 7 sits at place 0 and id 9 at
    // place 1, in the order they were pressed.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{800, 300}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    ASSERT_EQ(Input::fingers().size(), 2u);

    Inject(PointerKind::Touch, PointerPhase::Move, 9, {850, 300});
    Frame();
    // Finger 7 had no event in this frame, so it is Stationary and gets no update callback; that
    // is why the log below holds a single move, with 850 - 800 = 50.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{50, 0}));

    Inject(PointerKind::Touch, PointerPhase::Up, 7, {100, 100});
    Frame();
    // A lifted touch stays in the list for the frame in which it ended, so that polling code can
    // see Ended. The next Frame drops it and the count falls from 2 to 1.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"down 7", "down 9", "move 9 50", "up 7"}));
}

TEST_F(InputTests, LeftMouseButtonAndPenActAsFingersWithTheirOwnIds) {
    std::vector<int> downs;
    Input::onFingerDown().Add([&](const Finger& f) { downs.push_back(f.index); });
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {10, 10}, 1);  // right button: no finger
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {10, 10}, 0);
    Inject(PointerKind::Pen, PointerPhase::Down, 0, {20, 20});
    Frame();
    // Both events carry id 0, yet the fingers come out under two different ids: for mouse and pen
    // the index follows from the pointer kind. The right button adds no entry here but is still
    // reported as mouse button 1 below.
    EXPECT_EQ(downs, (std::vector<int>{kMousePointerId, kPenPointerId}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::IsPresent(InputDevice::Pen));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // No Up was injected, so the button stays held after its one-frame down edge has passed.
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTests, PressAndReleaseInOneFrameAreBothSeen) {
    int downs = 0, ups = 0;
    Input::onFingerDown().Add([&](const Finger&) { ++downs; });
    Input::onFingerUp().Add([&](const Finger& f) {
        ++ups;
        // Both events are applied in the same frame and so share one time, which makes the
        // finger's age zero.
        EXPECT_NEAR(f.Age(), 0.0, 1e-9);
    });
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {5, 5});
    Inject(PointerKind::Mouse, PointerPhase::Up, 0, {5, 5});
    Frame();
    // Down and up edges are both true while the held state is already false. Code that polls only
    // GetMouseButton would miss such a click.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(Input::frameEvents().size(), 2u);
}

TEST_F(InputTests, TouchesEmulateMouseButtonsByTouchIndex) {
    Inject(PointerKind::Touch, PointerPhase::Down, 40, {1, 1});
    Inject(PointerKind::Touch, PointerPhase::Down, 41, {2, 2});
    Frame();
    // The button number is the touch's place in the list, not its id: 40 acts as button 0 and 41
    // as button 1. With two touches there is nothing for button 2.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    Inject(PointerKind::Touch, PointerPhase::Up, 41, {2, 2});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The switch works at once, without a Frame. Touch 40 is still down, so the result turns false
    // only because emulation is off.
    Input::SetSimulateMouseWithTouches(false);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTests, WasPressedTestsTouchscreenPenAndMouse) {
    struct Case {
        PointerKind kind;
        bool touchPresent;
    };
    for (Case c : {Case{PointerKind::Touch, true}, Case{PointerKind::Pen, true},
                   Case{PointerKind::Mouse, true}, Case{PointerKind::Mouse, false}}) {
        // Starts each case without the pointer that the case before left held, which could
        // otherwise hide a missing press. Presence is set after the reset for the same reason.
        Engine::Reset();
        Input::SetPresent(InputDevice::Touchscreen, c.touchPresent);
        Inject(c.kind, PointerPhase::Down, 1, {3, 3});
        Frame();
        EXPECT_TRUE(Input::WasPressedThisFrame()) << int(c.kind);
        EXPECT_TRUE(Input::pointerPressedThisFrame()) << int(c.kind);
        EXPECT_EQ(Input::pointerPosition(), (Vector2{3, 3}));
        Frame();
        EXPECT_FALSE(Input::WasPressedThisFrame());
        EXPECT_TRUE(Input::pointerHeld());
    }
    // The last case left the mouse button down, so it is released first to make the later Down a
    // new press. That release is itself a mouse event, hence the second SetPresent(false) before
    // the event under test.
    Input::SetPresent(InputDevice::Mouse, false);
    Inject(PointerKind::Mouse, PointerPhase::Up, 0, {3, 3});
    Frame();
    Input::SetPresent(InputDevice::Mouse, false);
    Inject(PointerKind::Mouse, PointerPhase::Down, 0, {3, 3});
    Frame();
    EXPECT_TRUE(Input::IsPresent(InputDevice::Mouse));  // an event proves the device is there
}

TEST_F(InputTests, PrimaryTouchIsTheFirstFingerDownUntilItLifts) {
    Inject(PointerKind::Touch, PointerPhase::Down, 1, {10, 10});
    Frame();
    EXPECT_TRUE(Input::touchscreenPrimaryPressedThisFrame());
    Inject(PointerKind::Touch, PointerPhase::Down, 2, {50, 50});
    Frame();
    // A second finger does not count as a primary press, and the primary position stays with
    // finger 1 at (10, 10).
    EXPECT_FALSE(Input::touchscreenPrimaryPressedThisFrame());
    EXPECT_EQ(Input::touchscreenPrimaryPosition(), (Vector2{10, 10}));
    Inject(PointerKind::Touch, PointerPhase::Up, 1, {10, 10});
    Frame();
    // Finger 2 is still down here, but the primary role is not handed on to it when finger 1
    // lifts.
    EXPECT_FALSE(Input::touchscreenPrimaryHeld());
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
}

TEST_F(InputTests, KeysReportDownHeldAndUp) {
    Input::InjectKey(Key::H, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::H));
    EXPECT_TRUE(Input::GetKey(Key::H));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::H));
    EXPECT_TRUE(Input::GetKey(Key::H));
    Input::InjectKey(Key::H, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::H));
    // A digit names the Alpha key, lower-case "f12" is accepted, and an unknown name gives
    // Key::None instead of failing.
    EXPECT_EQ(KeyFromName("7"), Key::Alpha7);
    EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("f12"), Key::F12);
    EXPECT_EQ(KeyFromName("nope"), Key::None);
}

TEST_F(InputTests, AFreshEngineStartsWithNoHeldState) {
    Inject(PointerKind::Touch, PointerPhase::Down, 1, {10, 10});
    Input::InjectKey(Key::A, true);
    Frame();
    int heard = 0;
    // Added before the reset on purpose: the touch injected afterwards must not reach it.
    Input::onFingerDown().Add([&](const Finger&) { ++heard; });
    Engine::Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(Key::A));
    Inject(PointerKind::Touch, PointerPhase::Down, 2, {10, 10});
    Frame();
    EXPECT_EQ(heard, 0);  // subscribers of the old context are gone
}

TEST_F(InputTests, ListenersInjectingDuringDispatchWaitForTheNextFrame) {
    int downs = 0;
    Input::onFingerDown().Add([&](const Finger& f) {
        ++downs;
        // The index check keeps touch 2 from injecting again. The new event is queued while touch
        // 1 is being dispatched, so the first Frame ends with one down and the second brings the
        // other.
        if (f.index == 1) Inject(PointerKind::Touch, PointerPhase::Down, 2, {0, 0});
    });
    Inject(PointerKind::Touch, PointerPhase::Down, 1, {0, 0});
    Frame();
    EXPECT_EQ(downs, 1);
    Frame();
    EXPECT_EQ(downs, 2);
}

}  // namespace
}  // namespace eng::test
