/*
 * Follows pointer events from injection to the gestures reported for them. Events sent through
 * eng::Input pass the "PointerInput" composite and come out of VQPointerInputManager as Pressed,
 * Dragged and Released; VQGestureController on the same object turns these into presses, drags,
 * possible swipes, swipes, taps and releases. The fixture's handlers write what they hear into one
 * text log, so a test can compare order as well as counts. The manager has a single dragging flag
 * for all pointers while the controller tracks gestures by id, and several tests rest on that
 * difference. Some tests skip the events and drive the manager or VQActiveGesture directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "game/template/input/PointerInputComposite.h"
#include "game/template/input/VQGestureController.h"
#include "game/template/input/VQPointerInputManager.h"

// The tag is declared right in the argument, at global scope, where the fixture's lookup finds it.
// It needs no definition, since its one use is to select this specialisation.
template <>
struct eng::Designer<struct GestureTestTag> {
    static void Wire(cafe::VQGestureController& g, cafe::VQPointerInputManager* m) { g.inputManager = m; }
};

namespace cafe::test {
namespace {

// Gestures recorded as text, in the order the controller reported them.
class Gestures : public eng::test::EngineTest {
protected:
    // The build scope stays open to the end of SetUp, so the controller has its input manager and
    // its listeners before the objects count as built. The base SetUp has to come first, because
    // the scope and the object already use the engine.
    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Pointer");
        manager = go->AddComponent<VQPointerInputManager>();
        controller = go->AddComponent<VQGestureController>();
        eng::Designer<GestureTestTag>::Wire(*controller, manager);
        controller->OnPressed.Add([this](const VQSwipeInput& s) { Note("press", s.InputId); });
        controller->OnDrag.Add([this](const VQSwipeInput& s) { Note("drag", s.InputId); });
        // The travel at each report is kept too, so that a test can read the distance at which the
        // first possible swipe was announced.
        controller->OnPotentiallySwiped.Add([this](const VQSwipeInput& s) {
            Note("potential", s.InputId);
            potentialAt.push_back(s.TravelDistance);
        });
        controller->OnSwiped.Add([this](const VQSwipeInput& s) {
            Note("swipe", s.InputId);
            swipes.push_back(s);
        });
        controller->OnTapped.Add([this](const VQTapInput& t) {
            log.push_back("tap");
            taps.push_back(t);
        });
        controller->OnReleased.Add([this](const VQSwipeInput& s) { Note("release", s.InputId); });
    }
    void Note(const char* what, int id) { log.push_back(std::string(what) + " " + std::to_string(id)); }
    // Counts entries that begin with the text: rfind with position 0 can match at the start alone.
    // "press" therefore counts presses of any id, and "press 5" narrows it to id 5, though an id
    // such as 50 would match as well.
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& s : log)
            n += s.rfind(what, 0) == 0 ? 1 : 0;
        return n;
    }
    // One frame runs after each event, so two events sent in a row are handled in separate frames.
    // Gesture times come from the time given here and not from the frames, which lets a test
    // choose durations freely.
    static void Send(eng::PointerKind kind, eng::PointerPhase phase, eng::Vector2 p, double time, int id = 0) {
        eng::PointerEvent e;
        e.kind = kind;
        e.phase = phase;
        e.id = id;
        e.position = p;
        e.time = time;
        eng::Input::InjectPointer(e);
        Frame();
    }
    // The default id 7 is the number seen in the log entries, such as "press 7".
    static void TouchAt(eng::PointerPhase phase, eng::Vector2 p, double time, int id = 7) {
        Send(eng::PointerKind::Touch, phase, p, time, id);
    }

    VQPointerInputManager* manager = nullptr;
    VQGestureController* controller = nullptr;
    std::vector<std::string> log;
    std::vector<float> potentialAt;
    std::vector<VQSwipeInput> swipes;
    std::vector<VQTapInput> taps;
};

// A plain TEST, so the fixture's SetUp has not run and the name must already be known. The
// bindings find the composite by this same string.
TEST(PointerInputCompositeLoad, TheCompositeIsRegisteredWhenTheProgramLoads) {
    EXPECT_TRUE(eng::InputComposites::IsRegistered("PointerInput"));
}

TEST(PointerInputCompositeRead, OptionalPartsAreSetOnlyPastTheirThresholds) {
    struct Case {
        eng::Vector2 tilt;
        float pressure;
        eng::Vector2 radius;
        float twist;
        bool hasTilt, hasPressure, hasRadius, hasTwist;
    };
    // The thresholds differ by part. A tilt of 1e-6 counts as absent and 2e-5 as present, while a
    // pressure of 1e-6 is already present. Negative pressure and twist count as absent, and a
    // radius needs just one axis above zero, as {0, 3} shows.
    const Case cases[] = {
        {{0, 0}, 0, {0, 0}, 0, false, false, false, false},
        {{1e-6f, 0}, -0.5f, {0, 0}, -1, false, false, false, false},
        {{2e-5f, 0}, 0.5f, {0, 3}, 0.1f, true, true, true, true},
        {{0.3f, 0.4f}, 1e-6f, {2, 2}, 0, true, true, true, false},
    };
    for (const Case& c : cases) {
        eng::CompositeContext ctx;
        // Every part is handed over as a pair; single numbers such as the contact, the pressure
        // and the id 12 sit in the first component.
        ctx.values = {{"contact", {1, 0}}, {"position", {5, 6}}, {"tilt", c.tilt}, {"pressure", {c.pressure, 0}},
                      {"radius", c.radius}, {"twist", {c.twist, 0}}, {"inputId", {12, 0}}};
        const VQPointerInput p = PointerInputComposite::ReadValue(ctx);
        EXPECT_TRUE(p.Contact);
        EXPECT_EQ(p.InputId, 12);
        EXPECT_EQ(p.Position, eng::Vector2(5, 6));
        EXPECT_EQ(p.Tilt.has_value(), c.hasTilt);
        EXPECT_EQ(p.Pressure.has_value(), c.hasPressure);
        EXPECT_EQ(p.Radius.has_value(), c.hasRadius);
        EXPECT_EQ(p.Twist.has_value(), c.hasTwist);
    }
    // A binding without a part reads zero.
    const VQPointerInput empty = PointerInputComposite::ReadValue(eng::CompositeContext{});
    EXPECT_FALSE(empty.Contact);
    EXPECT_EQ(empty.InputId, 0);
    EXPECT_FALSE(empty.Tilt || empty.Pressure || empty.Radius || empty.Twist);
}

TEST_F(Gestures, TheMapHasOneActionBoundThroughSixCompositesAndThreeSchemes) {
    eng::InputActionMap* map = manager->Controls();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name(), "pointer");
    eng::InputAction* point = map->FindAction("point");
    ASSERT_NE(point, nullptr);
    // Stops the test here if the count is wrong, because the loop and the checks below index the
    // bindings directly.
    ASSERT_EQ(point->bindings().size(), 6u);
    const char* names[] = {"MouseAndPen", "Touch0", "Touch1", "Touch2", "Touch3", "Touch4"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(point->bindings()[i].composite, "PointerInput");
        EXPECT_EQ(point->bindings()[i].name, names[i]);
    }
    EXPECT_EQ(point->bindings()[0].parts.size(), 7u);
    // Binding 0 is the mouse and pen, so the touches are shifted by one: binding 3 is Touch2 and
    // its id path names touch2. Touches carry five parts, two fewer than mouse and pen.
    EXPECT_EQ(point->bindings()[3].parts.size(), 5u);
    EXPECT_EQ(point->bindings()[3].parts[4].path, "<Touchscreen>/touch2/touchId");
    ASSERT_EQ(map->controlSchemes().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(map->controlSchemes()[i].name, map->controlSchemes()[i].bindingGroup);
    EXPECT_TRUE(map->enabled());
    manager->gameObject()->SetActive(false);
    EXPECT_FALSE(map->enabled()) << "the map follows the component";
    manager->gameObject()->SetActive(true);
    EXPECT_TRUE(map->enabled());
}

TEST_F(Gestures, APressAndReleaseOnOneSpotIsATapOfNoDrift) {
    TouchAt(eng::PointerPhase::Down, {100, 100}, 1.0);
    TouchAt(eng::PointerPhase::Up, {100, 100}, 1.08);
    // The tap is reported before the release, so a listener to both hears what the gesture was
    // before it ends.
    EXPECT_EQ(log, (std::vector<std::string>{"press 7", "tap", "release 7"}));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_FLOAT_EQ(taps[0].TapDrift, 0);
    // The press lasts 1.08 - 1.0 = 0.08 s, short enough for a tap; a still hold of 0.2 s, tested
    // further down, is not. The time stamp is that of the release.
    EXPECT_NEAR(taps[0].TapDuration, 0.08, 1e-9);
    EXPECT_DOUBLE_EQ(taps[0].TimeStamp, 1.08);
    EXPECT_EQ(taps[0].PressPosition, eng::Vector2(100, 100));
    // The release also drops the gesture, which frees its id for the next press.
    EXPECT_TRUE(controller->ActiveGestures().empty());
}

TEST_F(Gestures, AStraightQuickMoveIsASwipeOnRelease) {
    TouchAt(eng::PointerPhase::Down, {100, 200}, 0);
    // Twenty steps of 5 px, 15 ms apart, lead from x = 100 to x = 200 in 0.3 s.
    for (int i = 1; i <= 20; ++i)
        TouchAt(eng::PointerPhase::Move, {100.f + 5.f * float(i), 200}, 0.015 * i);
    TouchAt(eng::PointerPhase::Up, {200, 200}, 0.3);
    EXPECT_EQ(Count("drag"), 20);
    ASSERT_FALSE(potentialAt.empty());
    EXPECT_FLOAT_EQ(potentialAt.front(), 15) << "potential swipes from 15 px on";
    // Steps 1 and 2 have travelled 5 and 10 px and stay below the 15 px limit; steps 3 to 20 are
    // reported, which makes 18.
    EXPECT_EQ(Count("potential"), 18);
    ASSERT_EQ(swipes.size(), 1u);
    const VQSwipeInput& s = swipes[0];
    EXPECT_FLOAT_EQ(s.SwipeSameness, 1);
    EXPECT_FLOAT_EQ(s.TravelDistance, 100);
    EXPECT_EQ(s.SwipeDirection, eng::Vector2(1, 0));
    EXPECT_NEAR(s.SwipeDuration, 0.3, 1e-9);
    EXPECT_NEAR(s.SwipeVelocity, 100 / 0.3, 1e-3);
    // The release lands on the point of the last move, so it does not count as a new step and the
    // previous position stays at 195 instead of becoming 200.
    EXPECT_EQ(s.PreviousPosition, eng::Vector2(195, 200));
    EXPECT_EQ(Count("tap"), 0);
    EXPECT_EQ(log.back(), "release 7");
}

TEST_F(Gestures, NeitherAMoveThatDoublesBackNorAStillHoldIsASwipeOrATap) {
    TouchAt(eng::PointerPhase::Down, {0, 0}, 0);
    // The path runs 50 px out and 50 px back within 0.25 s. It is as long as the swipe above and
    // quicker, but the direction turns round halfway, so it is no swipe, and it is no tap either.
    for (int i = 1; i <= 10; ++i)
        TouchAt(eng::PointerPhase::Move, {5.f * float(i), 0}, 0.01 * i);
    for (int i = 1; i <= 10; ++i)
        TouchAt(eng::PointerPhase::Move, {50.f - 5.f * float(i), 0}, 0.1 + 0.01 * i);
    TouchAt(eng::PointerPhase::Up, {0, 0}, 0.25);
    EXPECT_EQ(Count("swipe"), 0);
    EXPECT_EQ(Count("tap"), 0);
    EXPECT_EQ(Count("release"), 1);

    // Emptied so that the comparison below sees the second gesture alone.
    log.clear();
    TouchAt(eng::PointerPhase::Down, {300, 300}, 1.0);
    TouchAt(eng::PointerPhase::Up, {300, 300}, 1.2);
    EXPECT_EQ(log, (std::vector<std::string>{"press 7", "release 7"})) << "0.2 s still: only the release";
}

TEST(ActiveGesture, ARepeatedSampleOnlyMovesTheEndTime) {
    VQActiveGesture g(3, {10, 10}, 2.0);
    // The press itself is the first sample. With no movement yet the sameness is a full 1, and the
    // previous position is still zero, not the press point.
    EXPECT_EQ(g.Samples, 1);
    EXPECT_FLOAT_EQ(g.SwipeDirectionSameness, 1);
    EXPECT_EQ(g.PreviousPosition, eng::Vector2(0, 0));
    // The same point again adds no sample and no travel, but the end time moves on, so time spent
    // holding still counts towards the duration.
    g.SubmitPoint({10, 10}, 2.5);
    EXPECT_EQ(g.Samples, 1);
    EXPECT_DOUBLE_EQ(g.EndTime, 2.5);
    EXPECT_FLOAT_EQ(g.TravelDistance, 0);
    g.SubmitPoint({13, 14}, 2.6);
    EXPECT_EQ(g.Samples, 2);
    // From (10, 10) to (13, 14) is a step of (3, 4), hence a length of 5.
    EXPECT_FLOAT_EQ(g.TravelDistance, 5);
    EXPECT_EQ(g.PreviousPosition, eng::Vector2(10, 10));
    // The rule holds after a move as well: a release on the last drag point is such a repeat.
    g.SubmitPoint({13, 14}, 2.7);
    EXPECT_EQ(g.Samples, 2);
    EXPECT_EQ(g.EndPosition, eng::Vector2(13, 14));
    EXPECT_DOUBLE_EQ(g.EndTime, 2.7);
}

// Mouse and pen events are sent with the default id 0, yet arrive as -1 and INT_MIN. These fixed
// ids keep the two devices apart in a controller that tracks by id; a touch keeps the id of its
// event, here 42.
TEST_F(Gestures, EachDeviceKindReportsItsOwnId) {
    // The pen is declared present before its first event is sent.
    eng::Input::SetPresent(eng::InputDevice::Pen, true);
    Send(eng::PointerKind::Mouse, eng::PointerPhase::Down, {10, 10}, 0);
    Send(eng::PointerKind::Mouse, eng::PointerPhase::Up, {10, 10}, 0.05);
    Send(eng::PointerKind::Pen, eng::PointerPhase::Down, {20, 20}, 1);
    Send(eng::PointerKind::Pen, eng::PointerPhase::Up, {20, 20}, 1.05);
    TouchAt(eng::PointerPhase::Down, {30, 30}, 2, 42);
    TouchAt(eng::PointerPhase::Up, {30, 30}, 2.05, 42);
    EXPECT_EQ(log, (std::vector<std::string>{"press -1", "tap", "release -1", "press " + std::to_string(INT_MIN), "tap",
                                             "release " + std::to_string(INT_MIN), "press 42", "tap", "release 42"}));
}

TEST_F(Gestures, ASecondFingerReadsAsADragAndTheFirstReleaseClearsTheFlag) {
    TouchAt(eng::PointerPhase::Down, {100, 100}, 0, 1);
    EXPECT_TRUE(manager->IsDragging());
    // The flag is already set by the first finger, so the manager passes this contact on as a
    // drag. The controller has no gesture for id 2 and reports nothing.
    TouchAt(eng::PointerPhase::Down, {400, 100}, 0.05, 2);
    EXPECT_EQ(Count("press"), 1) << "the second finger is a drag of an id nobody tracks";
    EXPECT_EQ(Count("drag"), 0);
    // Lifting the second finger clears the shared flag although the first is still down. No
    // release is reported, since id 2 was not tracked.
    TouchAt(eng::PointerPhase::Up, {400, 100}, 0.1, 2);
    EXPECT_FALSE(manager->IsDragging()) << "one flag for every pointer";
    EXPECT_EQ(Count("release"), 0);
    // The first finger's next move now reads as a press, refused because its id is tracked.
    TouchAt(eng::PointerPhase::Move, {110, 100}, 0.15, 1);
    EXPECT_EQ(Count("press"), 1);
    ASSERT_EQ(controller->ActiveGestures().count(1), 1u);
    // The refused press leaves the gesture as it was, so the 10 px to x = 110 are not added to its
    // travel.
    EXPECT_FLOAT_EQ(controller->ActiveGestures().at(1).TravelDistance, 0);
    // The release is matched by id, so it still reaches the gesture of the first finger, reports
    // it and removes it.
    TouchAt(eng::PointerPhase::Up, {110, 100}, 0.2, 1);
    EXPECT_EQ(Count("release 1"), 1);
    EXPECT_TRUE(controller->ActiveGestures().empty());
}

TEST_F(Gestures, APressForATrackedIdIsRefusedSoALostReleaseBlocksTheId) {
    VQPointerInput p;
    p.Contact = true;
    p.InputId = 5;
    p.Position = {50, 50};
    // Fires the manager's event directly. This goes round the input system and the dragging flag,
    // which makes it possible to send two presses of one id with no release between them.
    manager->Pressed(p, 1.0);
    p.Position = {300, 300};
    manager->Pressed(p, 9.0);  // its release never came
    EXPECT_EQ(Count("press 5"), 1);
    ASSERT_EQ(controller->ActiveGestures().count(5), 1u);
    // The tracked gesture keeps the place and time of its first press, (50, 50) at 1.0; the later
    // press neither replaces nor restarts it.
    EXPECT_EQ(controller->ActiveGestures().at(5).StartPosition, eng::Vector2(50, 50));
    EXPECT_DOUBLE_EQ(controller->ActiveGestures().at(5).StartTime, 1.0);
    // Drags and releases of ids not tracked are ignored.
    p.InputId = 6;
    manager->Dragged(p, 9.1);
    manager->Released(p, 9.2);
    // The single entry is "press 5": nothing was logged for id 6 or for the second press of id 5.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Gestures, TheUseFlagsMaskTheDeviceGroups) {
    EXPECT_FALSE(manager->Controls()->bindingMask().has_value()) << "all three: no mask";
    // Turning a group off sets a mask that lists the groups still in use, here the mouse alone.
    manager->SetUsePen(false);
    manager->SetUseTouch(false);
    ASSERT_TRUE(manager->Controls()->bindingMask().has_value());
    EXPECT_EQ(*manager->Controls()->bindingMask(), std::vector<std::string>{"Mouse"});
    TouchAt(eng::PointerPhase::Down, {100, 100}, 0);
    TouchAt(eng::PointerPhase::Up, {100, 100}, 0.05);
    EXPECT_TRUE(log.empty()) << "mouse only: touches are ignored";
    Send(eng::PointerKind::Mouse, eng::PointerPhase::Down, {10, 10}, 1);
    Send(eng::PointerKind::Mouse, eng::PointerPhase::Up, {10, 10}, 1.05);
    EXPECT_EQ(Count("press -1"), 1);
    // The mask is rebuilt on each change, with the mouse before touch. Once the last group is back
    // it is removed altogether, not filled with three names.
    manager->SetUseTouch(true);
    EXPECT_EQ(*manager->Controls()->bindingMask(), (std::vector<std::string>{"Mouse", "Touch"}));
    manager->SetUsePen(true);
    EXPECT_FALSE(manager->Controls()->bindingMask().has_value());
}

TEST_F(Gestures, PenExtrasReachThePressOnlyWhenTheDeviceGivesThem) {
    eng::Input::SetPresent(eng::InputDevice::Pen, true);
    std::vector<VQPointerInput> presses;
    // Listens to the manager and not the controller, because its event carries the pointer input
    // with the optional parts.
    manager->Pressed.Add([&](const VQPointerInput& p, double) { presses.push_back(p); });
    // Built by hand, as Send has no way to pass tilt or pressure. No twist is given, so that part
    // must arrive unset.
    eng::PointerEvent e;
    e.kind = eng::PointerKind::Pen;
    e.phase = eng::PointerPhase::Down;
    e.position = {40, 50};
    e.tilt = {0.2f, 0.1f};
    e.pressure = 0.7f;
    e.time = 3;
    eng::Input::InjectPointer(e);
    Frame();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_TRUE(presses[0].Tilt.has_value());
    EXPECT_FLOAT_EQ(*presses[0].Pressure, 0.7f);
    EXPECT_FALSE(presses[0].Twist.has_value());
    EXPECT_FALSE(presses[0].Radius.has_value()) << "a pen has no radius part";
}

TEST_F(Gestures, ADestroyedControllerLeavesNoHandlerOnTheSource) {
    // The one handler is the controller's own, added when it was set up.
    EXPECT_EQ(manager->Pressed.size(), 1u);
    // The handler counts are read with no frame in between, so the controller has to take its
    // handlers off during the destruction itself. The fixture's pointer must not be used after
    // this.
    eng::Object::Destroy(controller);
    EXPECT_EQ(manager->Pressed.size(), 0u);
    EXPECT_EQ(manager->Dragged.size(), 0u);
    EXPECT_EQ(manager->Released.size(), 0u);
    // The manager is still alive and receives the touch, but nothing turns it into gestures any
    // more, so the log stays empty.
    TouchAt(eng::PointerPhase::Down, {1, 1}, 0);
    TouchAt(eng::PointerPhase::Up, {1, 1}, 0.05);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace cafe::test
