/*
 * Drives the tween system through real frames and checks the values it writes, when it calls back
 * and how many tweens are still alive. The fixture steps 1/60 s a frame, so a test turns seconds
 * into frame counts: 30 frames are half a second. Tweens started from a test body count from the
 * very next frame, while one started inside an Update gets no progress in the frame that made it.
 * The tests read results from the transform or from locals that the callbacks capture by
 * reference.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace eng::test {
namespace {

using TweenTests = EngineTest;

Transform* MakeT() { return GameObject::Create("t")->transform(); }

// Starts a tween from inside its first Update, to see the frame it was made in.
class TweenStarter : public Component {
public:
    bool done = false;
    bool made = false;

protected:
    void Update() override {
        // Update runs every frame, and without this guard each one would start another move on the
        // same transform.
        if (made) return;
        made = true;
        Tweens::LocalMove(transform(), {6, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([this] { done = true; });
    }
};

TEST_F(TweenTests, LinearMoveStartsNextFrameAndEndsExactly) {
    auto* starter = GameObject::Create("t")->AddComponent<TweenStarter>();
    Transform* t = starter->transform();
    Frame();  // creation frame: nothing counted yet
    ASSERT_TRUE(starter->made);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.f);
    // 30 frames are 0.5 s of a 1 s linear move, so x is 6 * 0.5 = 3. If the creation frame had
    // counted, x would already be 3.1 here, outside the tolerance.
    Frames(30);
    EXPECT_NEAR(t->localPosition().x, 3.f, 1e-3);
    Frames(30);
    EXPECT_FLOAT_EQ(t->localPosition().x, 6.f);
    EXPECT_TRUE(starter->done);
}

TEST_F(TweenTests, FromValueAppliesAtOnceEvenWithDelay) {
    Transform* t = MakeT();
    // From writes the start value during the call, so the object does not show at its old scale
    // while the delay runs. Delay and duration add up to 1.5 s, or 90 frames, which is the 30 and
    // 60 stepped below.
    Tweens::LocalScale(t, 1.f, 0.5f).From(Vector3{0.f}).SetDelay(1.f);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.f);
    Frames(30);  // 0.5 s of the delay
    EXPECT_FLOAT_EQ(t->localScale().x, 0.f);
    Frames(60);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.f);
}

TEST_F(TweenTests, YoyoLoopsCountLegsAndEndlessNeverCompletes) {
    Transform* t = MakeT();
    int completed = 0;
    // A loop here is one leg, not a round trip: two Yoyo legs of 0.5 s go up to 2 and back to 0,
    // and completion comes once, after the second.
    Tweens::LocalMoveY(t, 2.f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(30);
    EXPECT_NEAR(t->localPosition().y, 2.f, 1e-3);
    Frames(30);
    EXPECT_NEAR(t->localPosition().y, 0.f, 1e-3);
    EXPECT_EQ(completed, 1);

    Transform* u = MakeT();
    // -1 loops without end. A leg of 0.1 s is 6 frames, so 200 frames pass more than 30 legs, and
    // completed must stay at the 1 left by the first tween.
    auto h = Tweens::LocalMoveY(u, 1.f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(200);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTests, KillByTargetStopsWithoutCallbacksAndTweenDiesWithTarget) {
    Transform* t = MakeT();
    bool done = false;
    auto a = Tweens::LocalMove(t, {1, 1, 1}, 1.f).OnComplete([&] { done = true; });
    auto b = Tweens::LocalScale(t, 2.f, 1.f);
    Frames(10);
    // Kill takes the target, not a handle, and returns how many tweens it stopped: the move and
    // the scale.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(a.IsActive());
    // Taken partway through the move, so a tween that still ran, or a kill that jumped to the end
    // value, would change it.
    const Vector3 p = t->localPosition();
    Frames(100);
    EXPECT_EQ(t->localPosition(), p);
    EXPECT_FALSE(done);

    Transform* u = MakeT();
    auto c = Tweens::LocalMove(u, {1, 0, 0}, 1.f).OnComplete([&] { done = true; });
    Frames(5);
    Object::Destroy(u->gameObject());
    Frames(100);
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(done);
    (void)b;
}

TEST_F(TweenTests, UnscaledTweensRunWhileGameTimeIsFrozen) {
    Transform* scaled = MakeT();
    Transform* unscaled = MakeT();
    Tweens::LocalMoveX(scaled, 1.f, 0.5f);
    Tweens::LocalMoveX(unscaled, 1.f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0);
    // 40 frames are more than the 0.5 s both tweens need, so only the frozen game time can hold
    // the first one at 0.
    Frames(40);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(unscaled->localPosition().x, 1.f);
}

TEST_F(TweenTests, EulerTweenInterpolatesTheAnglesThemselves) {
    Transform* t = MakeT();
    t->SetLocalEulerAngles({0, 180, 0});
    // Halfway from 180 to 0 the angle is 90. Blending rotations instead would have two equally
    // short ways round here and could as well end at 270.
    Tweens::LocalRotateEuler(t, {0, 0, 0}, 1.f).SetEase(Ease::Linear).From(Vector3{0, 180, 0});
    Frames(30);
    EXPECT_NEAR(t->localEulerAngles().y, 90.f, 0.5f);
}

TEST_F(TweenTests, OutBackOvershootsAndCurveEasesWork) {
    Transform* t = MakeT();
    float peak = 0;
    Tweens::Float(t, 0, 1, 1.f, [&](float v) { peak = std::max(peak, v); }).SetEase(Ease::OutBack);
    Frames(70);
    EXPECT_GT(peak, 1.05f);

    float last = -1;
    // The curve is 0.5 at every time, so the setter gets 0 + 10 * 0.5 = 5 on any frame. Starting
    // last at -1 shows that the setter ran.
    Tweens::Float(t, 0, 10, 1.f, [&](float v) { last = v; }).SetEase(AnimationCurve::Constant(0, 1, 0.5f));
    Frames(20);
    EXPECT_FLOAT_EQ(last, 5.f);
}

TEST_F(TweenTests, FloatTweensLoopStartFromAndCompleteLikeTheOthers) {
    struct Case {
        LoopType type;
        int loops;
        float afterLeg1, afterLeg2;  // a restart begins its second leg from the start
    };
    for (Case c : {Case{LoopType::Restart, 2, 0.f, 4.f}, Case{LoopType::Yoyo, 2, 4.f, 0.f},
                   Case{LoopType::Incremental, 2, 4.f, 8.f}}) {
        SCOPED_TRACE(int(c.type));
        float v = -1.f;
        Transform* t = MakeT();
        Tweens::Float(t, 0.f, 4.f, 0.5f, [&](float x) { v = x; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type);
        // Half of a 30-frame leg gives 2 for each loop type. The types only differ from the leg's
        // end on: Restart is back at 0, Yoyo turns at 4, and Incremental goes on from 4 towards 8.
        Frames(15);
        EXPECT_NEAR(v, 2.f, 1e-3f);
        Frames(15);
        EXPECT_NEAR(v, c.afterLeg1, 1e-3f);
        Frames(30);
        EXPECT_FLOAT_EQ(v, c.afterLeg2);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
    float v = -1.f;
    auto h = Tweens::Float(MakeT(), 0.f, 4.f, 1.f, [&](float x) { v = x; }).From(2.f);
    EXPECT_FLOAT_EQ(v, 2.f);  // at once
    Frame();
    h.Complete();
    EXPECT_FLOAT_EQ(v, 4.f);
}

TEST_F(TweenTests, UpdateCallbacksMayReplaceThemselvesOrKillEveryTween) {
    Transform* t = MakeT();
    int first = 0, second = 0, others = 0;
    auto h = Tweens::Float(t, 0.f, 1.f, 1.f, [](float) {});
    // The callback replaces itself while it is running, so the tween has to cope with its stored
    // function changing under the call. The handle is captured by value, and the lambda is mutable
    // because OnUpdate is called on that copy.
    h.OnUpdate([&, h]() mutable {
        ++first;
        h.OnUpdate([&] { ++second; });
    });
    Tweens::Float(t, 0.f, 1.f, 1.f, [](float) {}).OnUpdate([&] { ++others; });
    Frames(4);  // made outside a frame: all four count
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(others, 4);
    // Killing every tween from inside a callback stops the rest of this frame's walk too.
    int after = 0;
    // Tweens are walked in the order they were made: others counts once more, this one kills them
    // all, and the tween made after it must not be called in the same frame.
    Tweens::Float(t, 0.f, 1.f, 1.f, [](float) {}).OnUpdate([] { Tweens::KillAll(); });
    Tweens::Float(t, 0.f, 1.f, 1.f, [](float) {}).OnUpdate([&] { ++after; });
    Frames(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(others, 5);  // walked before the killer, in its one frame
}

}  // namespace
}  // namespace eng::test
