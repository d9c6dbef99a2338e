/*
 * Tests coroutines that components start with StartRoutine and that the frame loop resumes. A
 * Stepper runs one routine shape at a time and stores the frame count at its steps, so the tests
 * can check the exact frame on which each kind of wait ends. A new routine runs at once up to its
 * first wait. The later tests check how deactivating, destroying and stopping end a routine,
 * including one that switches off its own object.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng::test {
namespace {

using Routines = EngineTest;

// Runs one of a few routine shapes and records the frame of each step.
class Stepper : public Component {
public:
    std::vector<int64_t> steps;
    float wait = 0;
    bool flag = false;
    RoutineHandle other;

    Routine Seconds() {
        steps.push_back(Time::frameCount());
        co_await WaitForSeconds{wait};
        steps.push_back(Time::frameCount());
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime{wait};
        steps.push_back(Time::frameCount());
    }
    Routine Until() {
        // The condition reads the member through this, so a flag set after the start is seen too.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back(Time::frameCount());
    }
    Routine Short() {
        co_await NextFrame{};
        // The added 100 sets this entry apart from the one the awaiting routine writes in the same
        // frame.
        steps.push_back(100 + Time::frameCount());
    }
    // Ends without any wait, so it is already finished when something awaits it.
    Routine Nothing() { co_return; }
    Routine AwaitShort() {
        co_await Short();
        steps.push_back(Time::frameCount());
    }
    Routine AwaitFinished() {
        co_await Nothing();
        steps.push_back(Time::frameCount());
    }
    Routine AwaitHandle() {
        // Left unset by the tests, so this awaits an empty handle.
        co_await other;
        steps.push_back(Time::frameCount());
    }
    Routine EndOfFrames() {
        co_await EndOfFrame{};
        steps.push_back(Time::frameCount());
        co_await EndOfFrame{};
        steps.push_back(Time::frameCount());
    }
    Routine Forever() {
        while (true) {
            co_await NextFrame{};
            steps.push_back(Time::frameCount());
        }
    }
};

Stepper* MakeStepper() { return GameObject::Create("s")->AddComponent<Stepper>(); }

TEST_F(Routines, FirstStepRunsInsideStart) {
    auto* s = MakeStepper();
    s->wait = 1;
    s->StartRoutine(s->Seconds());
    ASSERT_EQ(s->steps.size(), 1u);
    // No frame has run yet, so the count is still 0.
    EXPECT_EQ(s->steps[0], 0);
}

TEST_F(Routines, SecondsWaitsGameTimeAndZeroStillCostsAFrame) {
    struct Case {
        float wait;
        int64_t resumeFrame;
    };
    // 60 fps: 0.5 s are reached on frame 30; 0 resumes on the next frame.
    for (Case c : {Case{0.f, 1}, Case{-1.f, 1}, Case{0.5f, 30}}) {
        // Starts the frame count at 0 again, so resumeFrame holds for each case on its own.
        Engine::Reset();
        auto* s = MakeStepper();
        s->wait = c.wait;
        s->StartRoutine(s->Seconds());
        Frames(40);
        ASSERT_EQ(s->steps.size(), 2u) << c.wait;
        EXPECT_EQ(s->steps[1], c.resumeFrame) << c.wait;
    }
}

TEST_F(Routines, TimeScaleZeroFreezesGameWaitsButNotRealtime) {
    auto* s = MakeStepper();
    s->wait = 0.1f;
    s->StartRoutine(s->Seconds());
    auto* r = MakeStepper();
    r->wait = 0.1f;
    r->StartRoutine(r->Realtime());
    // Set after both routines have started. Waiting 0.1 s takes about 6 frames, so 30 frames are
    // ample for the realtime wait.
    Time::SetTimeScale(0);
    Frames(30);
    // Seconds records a step before its wait, so 1 means still waiting; Realtime records only
    // after it, so 1 means done.
    EXPECT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(r->steps.size(), 1u);
    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_EQ(s->steps.size(), 2u);
}

TEST_F(Routines, ConditionIsFirstTestedNextFrame) {
    auto* s = MakeStepper();
    // True before the routine starts, yet the wait still lasts until the next frame.
    s->flag = true;
    s->StartRoutine(s->Until());
    EXPECT_TRUE(s->steps.empty());
    Frame();
    ASSERT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(s->steps[0], 1);
}

TEST_F(Routines, AwaitingRunningRoutineResumesRightAfterItEnds) {
    auto* s = MakeStepper();
    s->StartRoutine(s->AwaitShort());
    Frame();
    // Short ends on frame 1 and writes 101; the awaiting routine goes on in that same frame and
    // writes 1.
    EXPECT_EQ(s->steps, (std::vector<int64_t>{101, 1}));
}

TEST_F(Routines, AwaitingFinishedRoutineCostsOneFrame) {
    auto* s = MakeStepper();
    s->StartRoutine(s->AwaitFinished());
    EXPECT_TRUE(s->steps.empty());
    Frame();
    EXPECT_EQ(s->steps, (std::vector<int64_t>{1}));
    // An empty or stale handle behaves the same.
    auto* t = MakeStepper();
    t->StartRoutine(t->AwaitHandle());
    Frame();
    // One frame had passed before this routine started, so a wait of one frame ends on frame 2.
    EXPECT_EQ(t->steps, (std::vector<int64_t>{2}));
}

TEST_F(Routines, EndOfFrameInsideTheEndOfFramePassWaitsForTheNextFrame) {
    auto* s = MakeStepper();
    s->StartRoutine(s->EndOfFrames());
    Frame();
    Frame();
    // The second wait is asked for during the end-of-frame pass of frame 1. It must not end in
    // that pass, which would give 1 twice.
    EXPECT_EQ(s->steps, (std::vector<int64_t>{1, 2}));
}

TEST_F(Routines, DeactivationAndDestroyEndRoutines) {
    auto* s = MakeStepper();
    RoutineHandle h = s->StartRoutine(s->Forever());
    Frames(2);
    EXPECT_TRUE(h.IsRunning());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    s->gameObject()->SetActive(true);
    Frames(2);
    // The two steps come from the two frames before the switch-off; the two frames after it add
    // none.
    EXPECT_EQ(s->steps.size(), 2u);  // not resumed after reactivation

    auto* d = MakeStepper();
    RoutineHandle hd = d->StartRoutine(d->Forever());
    Object::Destroy(d->gameObject());
    EXPECT_FALSE(hd.IsRunning());
    Frames(2);
}

TEST_F(Routines, StartOnInactiveObjectIsRefusedAndStopByHandleWorks) {
    auto* s = MakeStepper();
    s->gameObject()->SetActive(false);
    // A refused start returns a handle that tests false.
    EXPECT_FALSE(s->StartRoutine(s->Forever()));
    s->gameObject()->SetActive(true);
    RoutineHandle a = s->StartRoutine(s->Forever());
    RoutineHandle b = s->StartRoutine(s->Forever());
    s->StopRoutine(a);
    Frame();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    // Both routines write to the same list, so a single entry shows that only b ran.
    EXPECT_EQ(s->steps.size(), 1u);
    s->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
}

// A routine that deactivates its own object mid-step must not crash and must end.
class SelfStopper : public Component {
public:
    int after = 0;
    Routine Run() {
        co_await NextFrame{};
        gameObject()->SetActive(false);
        // The coroutine is on the call stack here, so it has to finish this step before it can be
        // ended.
        ++after;  // still running until the next suspension
        co_await NextFrame{};
        ++after;
    }
};

TEST_F(Routines, RoutineDeactivatingItsOwnObjectEndsAtItsNextWait) {
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    RoutineHandle h = s->StartRoutine(s->Run());
    Frames(3);
    // The second increment is never reached, although three frames have run.
    EXPECT_EQ(s->after, 1);
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
}  // namespace eng::test
