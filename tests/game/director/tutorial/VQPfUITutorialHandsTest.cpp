/*
 * Checks the on-screen hand hints by stepping time and comparing status, counters, scale and
 * position with tables of expected values. A test fills a Kit value struct, builds a hint from it,
 * gives it targets, starts it and then advances time, mostly through the fixture's RunTo, whose
 * absolute times match the timelines noted beside the tables. Hints that may destroy themselves
 * are watched through an eng::Ref, because the raw pointer cannot tell whether the object still
 * exists. Tap and drag hands come first, then drag-and-drop, the joystick hand and the
 * multiple-point hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "tests/game/director/tutorial/TutorialTestKit.h"

namespace cafe::test {
namespace {

using TapStatus = VQPfUITutorialTap::_VQTutorialStatus;
using DragStatus = VQPfUITutorialDrag::_VQTutorialStatus;

// Adds an absolute clock to the base fixture, so a table row can state when something happens
// instead of the gap since the previous row.
class VQPfUITutorialHandsTest : public TutorialTest {
protected:
    // Time reached through RunTo, in seconds. Frames that a test runs directly do not move it, so
    // any time they add comes on top of the next RunTo target.
    float _now = 0.f;
    // Advances to an absolute time since the start in steps of 0.05 s.
    void RunTo(float t) {
        // Runs just the difference, so targets must not go backwards: RunTo(2.5f) after
        // RunTo(1.5f) runs one second.
        RunFor(t - _now);
        _now = t;
    }
};

// After a 0.5 s delay the taps last 0.2 s with 2 s between them, so they begin 2.2 s apart. A tap
// is counted when it ends: the count is still 0 at 0.6 s and is 1 at 1.0 s. No cool time follows
// the third tap; the status drops to None and the hand hides.
TEST_F(VQPfUITutorialHandsTest, TapHandTapsThreeTimesWithPausesThenHidesButStays) {
    Kit::TapValues v;
    v.destroyOnTouch = false;
    auto* tap = Kit::Tap(v);
    eng::Ref<VQPfUITutorialTap> ref = tap;
    tap->SetTapTarget(eng::Vector3{300, 200, 0});
    tap->StartTutorial(0.f);
    struct Row {
        float t;
        TapStatus status;
        int taps;
        float scale;  // negative: not checked
        bool visible;
    };
    // Taps at 0.5-0.7, 2.7-2.9 and 4.9-5.1 s; mid-tap is the curve's 0.8.
    const Row rows[] = {
        {0.25f, TapStatus::InitialDelay, 0, -1.f, true}, {0.6f, TapStatus::Tap, 0, 0.8f, true},
        {1.0f, TapStatus::CoolTime, 1, 1.f, true},       {2.5f, TapStatus::CoolTime, 1, 1.f, true},
        {2.8f, TapStatus::Tap, 1, 0.8f, true},           {3.5f, TapStatus::CoolTime, 2, 1.f, true},
        {5.0f, TapStatus::Tap, 2, 0.8f, true},           {5.3f, TapStatus::None, 3, 1.f, false},
        {9.0f, TapStatus::None, 3, 1.f, false},
    };
    // The row times keep at least 0.1 s, two steps, away from the phase boundaries, so step
    // rounding does not tip a row into the neighbouring phase.
    for (const Row& r : rows) {
        RunTo(r.t);
        SCOPED_TRACE(r.t);
        // An ASSERT, because the lines after it dereference tap.
        ASSERT_TRUE(ref.IsAlive());
        EXPECT_EQ(tap->Status(), r.status);
        EXPECT_EQ(tap->FinishedTapCount(), r.taps);
        EXPECT_EQ(tap->IsVisible(), r.visible);
        if (r.scale >= 0.f) {
            EXPECT_NEAR(tap->MoveObject()->localScale().x, r.scale, 0.01f);
        }
        EXPECT_EQ(tap->MoveObject()->position(), (eng::Vector3{300, 200, 0}));
    }
    // Using up the taps stops the hint without destroying it: the last row, at 9 s, still found
    // the Ref alive.
    EXPECT_FALSE(tap->IsStarted());
}

// Zero iterations means no limit. The nth tap ends at 0.7 + 2.2 * (n - 1) s, so the 14th ends at
// 29.3 s; asking for at least 13 at 30 s leaves one tap of slack. The press then ends the hint
// because destroyOnTouch keeps its default here.
TEST_F(VQPfUITutorialHandsTest, TapHandWithoutIterationLimitTapsUntilAPress) {
    Kit::TapValues v;
    v.iterations = 0;
    auto* tap = Kit::Tap(v);
    eng::Ref<VQPfUITutorialTap> ref = tap;
    int exits = 0;
    tap->OnExit() = [&] { ++exits; };
    tap->StartTutorial(0.f);
    RunTo(30.f);
    ASSERT_TRUE(ref.IsAlive());
    EXPECT_GE(tap->FinishedTapCount(), 13);
    EXPECT_TRUE(tap->IsStarted());
    Pointer(eng::PointerKind::Mouse, eng::PointerPhase::Down);
    Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(exits, 1);
}

// The target is read again as frames pass, so moving it moves the hand. Once it is destroyed the
// hand must stay at the last converted point rather than jump or read a dead transform.
TEST_F(VQPfUITutorialHandsTest, TapHandFollowsItsWorldTargetAndKeepsTheLastPointWhenItDies) {
    eng::Camera* camera = MainCamera();
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    tap->SetIsTargetInWorld(true);
    auto* target = eng::GameObject::Create("Target");
    target->transform()->SetPosition({1, 0, 10});
    tap->SetTapTarget(target->transform());
    tap->StartTutorial(0.f);
    Frame();
    const eng::Vector3 first = camera->WorldToScreenPoint({1, 0, 10});
    EXPECT_NEAR(tap->MoveObject()->position().x, first.x, 0.01f);
    target->transform()->SetPosition({-2, 1, 10});
    Frame();
    const eng::Vector3 moved = camera->WorldToScreenPoint({-2, 1, 10});
    EXPECT_NEAR(tap->MoveObject()->position().x, moved.x, 0.01f);
    EXPECT_NEAR(tap->MoveObject()->position().y, moved.y, 0.01f);
    // The target is 10 units deep, but the hand lies in the screen plane, so the depth must be
    // dropped.
    EXPECT_EQ(tap->MoveObject()->position().z, 0.f);
    eng::Object::Destroy(target);
    Frames(3);
    EXPECT_NEAR(tap->MoveObject()->position().x, moved.x, 0.01f);
}

// Goes through IVQPfUITutorialTap for the setup, start and visibility, and keeps the concrete
// pointer for reading state. The same hint first ignores a press and then obeys one, which shows
// that the touch setting can change while the hint runs.
TEST_F(VQPfUITutorialHandsTest, WorldObjectsDriveTheTapHandThroughTheirInterface) {
    eng::Camera* camera = MainCamera();
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    eng::Ref<VQPfUITutorialTap> ref = tap;
    auto* sign = eng::GameObject::Create("OpenSign");
    sign->transform()->SetPosition({0, 1, 6});
    IVQPfUITutorialTap* hint = tap;
    int exits = 0;
    hint->SetDestroyOnMouseTouch(false);
    hint->SetIsTargetInWorld(true);
    hint->SetTapTarget(sign->transform());
    hint->OnExit() = [&] { ++exits; };
    hint->StartTutorial(0.f);
    Frame();
    EXPECT_TRUE(tap->IsVisible());
    EXPECT_NEAR(tap->MoveObject()->position().y, camera->WorldToScreenPoint({0, 1, 6}).y, 0.01f);
    Pointer(eng::PointerKind::Touch, eng::PointerPhase::Down);
    Frame();
    EXPECT_TRUE(ref.IsAlive());  // the open sign keeps its hand through presses
    hint->ShowTutorial(false);
    EXPECT_FALSE(tap->IsVisible());
    hint->SetDestroyOnMouseTouch(true);
    // The first press is still held, so it is released before a new Down can count as a second
    // press.
    Pointer(eng::PointerKind::Touch, eng::PointerPhase::Up);
    Frame();
    Pointer(eng::PointerKind::Touch, eng::PointerPhase::Down);
    Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(exits, 1);
}

// A second StartTutorial on a running tap hand resets its status and count. The check at 2.3 s is
// 0.3 s after the restart, inside the new 0.5 s delay; the old cycle would be in its cool time by
// then.
TEST_F(VQPfUITutorialHandsTest, RestartingATapHandRestartsItsCycle) {
    Kit::TapValues v;
    v.destroyOnTouch = false;
    auto* tap = Kit::Tap(v);
    tap->StartTutorial(0.f);
    RunTo(2.f);
    EXPECT_EQ(tap->FinishedTapCount(), 1);
    tap->StartTutorial(0.f);
    EXPECT_EQ(tap->Status(), TapStatus::InitialDelay);
    EXPECT_EQ(tap->FinishedTapCount(), 0);
    RunTo(2.3f);
    EXPECT_EQ(tap->Status(), TapStatus::InitialDelay);
}

// The canvas is added after the hint was created and the second call still finds it, so the lookup
// must not be fixed at creation.
TEST_F(VQPfUITutorialHandsTest, CanvasSortOrderGoesToTheHintsOwnCanvas) {
    Kit::TapValues v;
    auto* tap = Kit::Tap(v);
    tap->SetCanvasSortOrder(299);  // no canvas: nothing happens
    auto* canvas = tap->gameObject()->AddComponent<eng::Canvas>();
    tap->SetCanvasSortOrder(299);
    EXPECT_EQ(canvas->sortingOrder(), 299);
}

// Expected state of a drag hand at time t. The count rises once the lift is over, so a row in
// DragEndTouch still shows the old number.
struct DragRow {
    float t;
    DragStatus status;
    int drags;
    float scale;
    float x;  // hand x between begin 100 and end 300
};

// A free function cannot reach the fixture's protected RunTo, so the caller passes it in as runTo.
// Rows must be in rising time order.
void CheckDragRows(VQPfUITutorialDrag* drag, const DragRow* rows, size_t count,
                   const std::function<void(float)>& runTo) {
    for (size_t i = 0; i < count; ++i) {
        const DragRow& r = rows[i];
        runTo(r.t);
        SCOPED_TRACE(r.t);
        EXPECT_EQ(drag->Status(), r.status);
        EXPECT_EQ(drag->FinishedDragCount(), r.drags);
        EXPECT_NEAR(drag->MoveObject()->localScale().x, r.scale, 0.02f);
        EXPECT_NEAR(drag->MoveObject()->position().x, r.x, 1.f);
    }
}

// The scale tells the phases apart: 0 during the delay, 1 while pausing, 0.85 while pressed and
// dragging, and back to 1 after the lift. At 1.5 s the hand is halfway through the 1.0-2.0 drag,
// so x is 100 + 200 * 0.5 = 200.
TEST_F(VQPfUITutorialHandsTest, DragHandPressesSlidesAndLiftsWithAClickTime) {
    Kit::DragValues v;
    v.initialDelay = 0.5f;
    v.startPause = 0.2f;
    v.clickTime = 0.3f;
    v.duration = 1.f;
    v.coolTime = 0.5f;
    v.iterations = 2;
    auto* drag = Kit::Drag(v);
    drag->SetDragTarget(eng::Vector3{100, 50, 0}, eng::Vector3{300, 50, 0});
    drag->StartTutorial(0.f);
    EXPECT_EQ(drag->MoveObject()->localScale().x, 0.f);
    // Delay 0-0.5, pause 0.5-0.7, press 0.7-1.0, drag 1.0-2.0, lift 2.0-2.3, cool 2.3-2.8, then
    // the second round: pause 2.8-3.0, press 3.0-3.3, drag 3.3-4.3, lift 4.3-4.6, stop.
    const DragRow rows[] = {
        {0.25f, DragStatus::InitialDelay, 0, 0.f, 100.f}, {0.6f, DragStatus::DragStart, 0, 1.f, 100.f},
        {0.95f, DragStatus::DragBeginTouch, 0, 0.85f, 100.f}, {1.5f, DragStatus::Drag, 0, 0.85f, 200.f},
        {2.25f, DragStatus::DragEndTouch, 0, 1.f, 300.f}, {2.5f, DragStatus::CoolTime, 1, 1.f, 300.f},
        {2.9f, DragStatus::DragStart, 1, 1.f, 100.f},     {3.8f, DragStatus::Drag, 1, 0.85f, 200.f},
        {4.8f, DragStatus::None, 2, 1.f, 300.f},
    };
    CheckDragRows(drag, rows, std::size(rows), [this](float t) { RunTo(t); });
    EXPECT_FALSE(drag->IsVisible());
}

// Without delay, pause or click time the drag starts at 0 and the scale stays 1. With a 2 s
// duration, 0.5 s is a quarter of the way: 100 + 200 * 0.25 = 150.
TEST_F(VQPfUITutorialHandsTest, DragHandWithoutClickTimeGoesStraightIntoTheDrag) {
    Kit::DragValues v;
    v.duration = 2.f;
    v.coolTime = 1.f;
    v.iterations = 1;
    auto* drag = Kit::Drag(v);
    drag->SetDragTarget(eng::Vector3{100, 0, 0}, eng::Vector3{300, 0, 0});
    drag->StartTutorial(0.f);
    const DragRow rows[] = {
        {0.5f, DragStatus::Drag, 0, 1.f, 150.f},
        {1.5f, DragStatus::Drag, 0, 1.f, 250.f},
        {2.5f, DragStatus::None, 1, 1.f, 300.f},
    };
    CheckDragRows(drag, rows, std::size(rows), [this](float t) { RunTo(t); });
    // A new start keeps the count, so a one-round hint stops right after its next drag.
    drag->StartTutorial(0.f);
    // Without this reset RunTo(2.5f) would run zero seconds, as the clock already stands at 2.5.
    _now = 0.f;
    RunTo(2.5f);
    EXPECT_EQ(drag->FinishedDragCount(), 2);
    EXPECT_EQ(drag->Status(), DragStatus::None);
}

// Halfway through the 2 s drag the hand sits midway between the ends, so raising the end to y =
// 400 must put it at y = 200.
TEST_F(VQPfUITutorialHandsTest, DragHandFollowsMovingEndsAndStopDropsThem) {
    Kit::DragValues v;
    v.duration = 2.f;
    v.iterations = 0;
    auto* drag = Kit::Drag(v);
    auto* begin = eng::GameObject::Create("Begin");
    auto* end = eng::GameObject::Create("End");
    begin->transform()->SetPosition({0, 0, 0});
    end->transform()->SetPosition({200, 0, 0});
    drag->SetDragTarget(begin->transform(), end->transform());
    drag->StartTutorial(0.f);
    RunTo(1.f);
    EXPECT_NEAR(drag->MoveObject()->position().x, 100.f, 1.f);
    end->transform()->SetPosition({200, 400, 0});
    // A frame of zero length makes the hint read the moved end without advancing the drag.
    Frame(0.0);
    EXPECT_NEAR(drag->MoveObject()->position().y, 200.f, 4.f);
    drag->StopTutorial();
    // Moved after the stop to show that the transform is no longer followed: if it were, the
    // midpoint one second into the new drag would be 500, 500 instead of 100, 200.
    end->transform()->SetPosition({1000, 1000, 0});
    drag->StartTutorial(0.f);
    RunTo(2.f);
    // The ends were dropped: the hand runs between the last points it read.
    EXPECT_NEAR(drag->MoveObject()->position().x, 100.f, 2.f);
    EXPECT_NEAR(drag->MoveObject()->position().y, 200.f, 2.f);
}

// An end whose reported centre is set by the test and does not depend on its transform. Being a
// component, it dies with its GameObject, which is how the test makes an end disappear.
struct DragEnd : eng::Component, IDragPosition {
    eng::Vector3 center{0};
    eng::Vector3 GetCenterPosition() const override { return center; }
};

// The 0.5 s start delay covers the first row, and the return to Move at 2.7 s shows the loop.
// Destroying one end stops the hint and raises the stop callback; the later return to the pool
// must not raise it again.
TEST_F(VQPfUITutorialHandsTest, DragAndDropLoopsUntilAnEndIsGone) {
    MainCamera();
    auto* hint = Kit::DragAndDrop(1.f, 0.5f);
    auto* from = eng::GameObject::Create("From")->AddComponent<DragEnd>();
    auto* to = eng::GameObject::Create("To")->AddComponent<DragEnd>();
    from->center = {-1, 0, 10};
    to->center = {1, 0, 10};
    int stops = 0;
    hint->SetOnStopTutorial([&] { ++stops; });
    hint->StartTutorial(from, to, 0.5f);
    using Stage = VQPfUITutorialDragAndDrop::VQDragAndDropStage;
    const struct {
        float t;
        Stage stage;
    } rows[] = {{0.25f, Stage::Delay},          {1.f, Stage::Move},  {1.7f, Stage::FinalStage},
                {2.f, Stage::BreakTimeForNext}, {2.7f, Stage::Move}, {3.f, Stage::Move}};
    for (const auto& r : rows) {
        RunTo(r.t);
        SCOPED_TRACE(r.t);
        EXPECT_EQ(hint->Stage(), r.stage);
    }
    hint->StartTutorial(to, from, 0.f);  // ignored while it runs
    EXPECT_EQ(hint->Stage(), Stage::Move);
    eng::Object::Destroy(to->gameObject());
    Frame();
    EXPECT_FALSE(hint->IsStarted());
    EXPECT_EQ(stops, 1);
    hint->CleanupObjectPool();
    EXPECT_EQ(stops, 1);
}

// The legs are 100 and 50 long, 150 in all. A distance of 120 uses up the first leg and goes 20 up
// the second, giving (100, 20). Negative distances clamp to the first point and those past 150 to
// the last.
TEST_F(VQPfUITutorialHandsTest, JoystickHandWalksThePathByDistance) {
    const std::vector<eng::Vector3> path = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    const struct {
        float distance;
        eng::Vector3 point;
    } rows[] = {{-5.f, {0, 0, 0}}, {0.f, {0, 0, 0}},       {40.f, {40, 0, 0}},
                {120.f, {100, 20, 0}}, {150.f, {100, 50, 0}}, {900.f, {100, 50, 0}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.distance);
        const eng::Vector3 p = PfUITutorialMoveJoystick::PointAlongPath(path, r.distance);
        EXPECT_NEAR(p.x, r.point.x, 1e-3f);
        EXPECT_NEAR(p.y, r.point.y, 1e-3f);
    }
}

// One run over the 200 units takes 2 s, so the hand is at 100 both at 1 s and at 3 s. The 5 s
// total cuts the third run short, and the hint then destroys itself after one finish callback.
TEST_F(VQPfUITutorialHandsTest, JoystickHandLoopsEachOneWayRunAndFinishesAfterItsTotalTime) {
    auto* hint = Kit::Joystick({{0, 0, 0}, {200, 0, 0}}, 2.f, 5.f);
    eng::Ref<PfUITutorialMoveJoystick> ref = hint;
    int finished = 0;
    hint->OnTutorialFinished = [&] { ++finished; };
    hint->SetTotalDuration(0.f);  // ignored
    EXPECT_EQ(hint->TotalDuration(), 5.f);
    hint->StartTutorial(0.f);
    // This pointer is into the hint's own hierarchy, so it must not be used once the hint is gone.
    eng::Transform* hand = hint->transform()->Find("Pivot/Hand");
    RunTo(1.f);
    EXPECT_NEAR(hand->position().x, 100.f, 6.f);
    RunTo(3.f);  // the pattern restarts every two seconds
    EXPECT_NEAR(hand->position().x, 100.f, 6.f);
    RunTo(5.2f);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(finished, 1);
}

// Points are fractions of the screen: at 1000 by 500, (0.1, 0.1) is (100, 50) and (0.5, 0.9) is
// (500, 450). Halfway through the moves the hand is therefore at x = 300, then at y = 250.
TEST_F(VQPfUITutorialHandsTest, MultiplePointHandRunsItsMovesOnRealTimeThenSwitchesOff) {
    eng::Screen::SetSize(1000, 500);
    auto* hint = Kit::MultiplePoint({{{0.1f, 0.1f}, {0.5f, 0.1f}}, {{0.5f, 0.1f}, {0.5f, 0.9f}}}, 2);
    eng::Transform* hand = hint->transform()->Find("Pivot/Hand");
    hint->StartTutorial(0.f);
    // Frozen after the start, so whatever moves from here on runs on real time.
    eng::Time::SetTimeScale(0.f);
    RunTo(0.5f);  // halfway through the first move
    EXPECT_NEAR(hand->position().x, 300.f, 3.f);
    EXPECT_NEAR(hand->position().y, 50.f, 1.f);
    RunTo(1.7f);  // the first move and its pause are done, 0.5 s into the second
    EXPECT_NEAR(hand->position().x, 500.f, 1.f);
    EXPECT_NEAR(hand->position().y, 250.f, 3.f);
    // Each pass: 1 + 0.2 + 1 + 0.5 = 2.7 s.
    RunTo(2.9f);
    EXPECT_EQ(hint->FinishedIterationCount(), 1);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    // The second pass ends at 2 * 2.7 = 5.4 s. The hint is then deactivated, not destroyed, so its
    // count can still be read.
    RunTo(5.6f);
    EXPECT_EQ(hint->FinishedIterationCount(), 2);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    // The time scale belongs to eng::Time and not to the hint, so the test puts it back.
    eng::Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace cafe::test
