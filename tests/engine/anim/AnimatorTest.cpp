/*
 * Runs Animator, ClipPlayer and AnimationClip frame by frame and checks which state is current and
 * where the object ends up. Parameters are only stored when set; the next frame tests the
 * transitions, enters the new state and reports its hash through stateEntered. A state with a clip
 * has it played by a ClipPlayer on the same object, which samples the curves onto the transform.
 * Frames last a sixtieth of a second, so the frame counts below are times: 30 frames are half a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

using P = AnimatorControllerParameterType;
using M = AnimatorConditionMode;

// A customer-like machine: AnimValue picks idle (0) or walk (1); a payment trigger from anywhere.
class AnimatorTest : public EngineTest {
protected:
    // Builds the same machine for each test. The stateEntered listener goes in before the first
    // AddState because entering the default state is reported too, and the tests expect idle at
    // the head of the list.
    void SetUp() override {
        EngineTest::SetUp();
        anim = GameObject::Create("npc")->AddComponent<Animator>();
        anim->AddParameter("AnimValue", P::Int);
        anim->AddParameter("Speed", P::Float);
        anim->AddParameter("Sitting", P::Bool);
        anim->AddParameter("TriggerPaymentSuccess", P::Trigger);
        anim->stateEntered().Add([this](int h) { entered.push_back(h); });
        idle = anim->AddState("Idle");
        walk = anim->AddState("Walk");
        // Half a second long and not looped, unlike the two states above, which take the defaults.
        pay = anim->AddState("Pay", 0.5f, false);
        const int v = Animator::StringToHash("AnimValue");
        anim->AddTransition(idle, walk, {{M::Equals, v, 1}});
        anim->AddTransition(walk, idle, {{M::Equals, v, 0}});
        anim->AddTransition(Animator::kAnyState, pay, {{M::If, Animator::StringToHash("TriggerPaymentSuccess")}});
        // Leaving Pay takes both conditions at once: AnimValue back at 0 and Sitting off.
        anim->AddTransition(pay, idle, {{M::Equals, v, 0}, {M::IfNot, Animator::StringToHash("Sitting")}});
    }
    Animator* anim = nullptr;
    int idle = 0, walk = 0, pay = 0;
    // Hashes in the order the states were entered.
    std::vector<int> entered;
};

TEST_F(AnimatorTest, ParameterChangesSwitchStates) {
    EXPECT_TRUE(anim->IsInState("Idle"));
    anim->SetInteger("AnimValue", 1);
    EXPECT_TRUE(anim->IsInState("Idle"));  // applied in the frame's animation pass
    Frame();
    EXPECT_EQ(anim->currentStateHash(), walk);
    EXPECT_EQ(anim->currentStateName(), "Walk");
    anim->SetInteger("AnimValue", 0);
    Frame();
    EXPECT_EQ(anim->currentStateHash(), idle);
    EXPECT_EQ(entered, (std::vector<int>{idle, walk, idle}));  // the default state first
}

TEST_F(AnimatorTest, TriggersFireOnceAndCanBeReset) {
    // Both the any-state transition and those out of Idle are open here; with 5 only the trigger
    // can move the machine.
    anim->SetInteger("AnimValue", 5);  // no transition for 5: stays idle
    anim->SetTrigger("TriggerPaymentSuccess");
    EXPECT_TRUE(anim->GetBool("TriggerPaymentSuccess"));
    Frame();
    EXPECT_EQ(anim->currentStateHash(), pay);
    EXPECT_FALSE(anim->GetBool("TriggerPaymentSuccess"));  // consumed
    Frame();
    // The any-state transition also applies while in Pay, so a trigger that was not consumed would
    // enter the state again.
    EXPECT_EQ(anim->currentStateHash(), pay);  // not re-entered without a new trigger
    anim->SetBool("Sitting", true);
    anim->SetInteger("AnimValue", 0);
    Frame();
    EXPECT_EQ(anim->currentStateHash(), pay);  // every condition must hold
    anim->SetBool("Sitting", false);
    Frame();
    EXPECT_EQ(anim->currentStateHash(), idle);

    // Set and reset within one frame, the trigger is gone before the transitions are tested.
    anim->SetTrigger("TriggerPaymentSuccess");
    anim->ResetTrigger("TriggerPaymentSuccess");
    Frame();
    EXPECT_EQ(anim->currentStateHash(), idle);
}

// A setter writes only to a parameter that exists and has its own type. Reading an unknown name
// gives 0 or false and does not create the parameter.
TEST_F(AnimatorTest, MissingOrMistypedParametersAreIgnored) {
    anim->SetInteger("NoSuch", 3);
    anim->SetTrigger("AnimValue");  // an int, not a trigger
    anim->SetFloat("AnimValue", 1.f);
    EXPECT_EQ(anim->GetInteger("AnimValue"), 0);
    EXPECT_EQ(anim->GetInteger("NoSuch"), 0);
    EXPECT_FALSE(anim->GetBool("NoSuch"));
    anim->SetFloat("Speed", 2.5f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.5f);
    // An animator with no states keeps its values.
    auto* bare = GameObject::Create("bare")->AddComponent<Animator>();
    bare->AddParameter("AnimValue", P::Int);
    bare->SetInteger("AnimValue", 7);
    Frames(3);
    EXPECT_EQ(bare->GetInteger("AnimValue"), 7);
    // Zero stands for no current state.
    EXPECT_EQ(bare->currentStateHash(), 0);
}

TEST_F(AnimatorTest, StateTimeFollowsGameTime) {
    // Half a second gives 0.5, so a state added without a length counts as one second long.
    Frames(30);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
    // At time scale 0 frames still run but game time stands still, so the state's share must not
    // move.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-3f);
}

// The smallest component that a clip's colour channels can write to. It starts white with alpha 1,
// so the 0.5 read back later can only come from the sampled curve.
class Tint : public Component, public IColorTarget {
public:
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    Color color = Color::White();
};

// Samples one clip at three times and follows each channel to its target. Being a plain TEST it
// has no fixture, so it resets the engine before creating objects and shuts it down itself.
TEST(ClipTest, SamplesEveryBoundChannelWithWrap) {
    AnimationClip clip;
    clip.SetCurve(AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 2));
    clip.SetCurve(AnimatedProperty::EulerY, AnimationCurve::Linear(0, 0, 1, 90));
    clip.SetCurve(AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 3));
    clip.SetCurve(AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    EXPECT_FLOAT_EQ(clip.length(), 1.f);
    Engine::Reset();
    auto* go = GameObject::Create("x");
    auto* tint = go->AddComponent<Tint>();
    clip.SampleAnimation(go, 0.5f);
    EXPECT_NEAR(go->transform()->localPosition().y, 1.f, 1e-5f);
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 45.f, 1e-3f);
    EXPECT_NEAR(go->transform()->localScale().x, 2.f, 1e-5f);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-5f);
    // Without loop the time stops counting at the last key, so y stays at 2.
    clip.SampleAnimation(go, 1.5f);  // held past the end
    EXPECT_NEAR(go->transform()->localPosition().y, 2.f, 1e-5f);
    clip.loop = true;
    // With loop 1.25 s wraps to 0.25 s, a quarter of the way from 0 to 2.
    clip.SampleAnimation(go, 1.25f);
    EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 1e-5f);
    Engine::Shutdown();
}

using ClipPlayerTest = EngineTest;

TEST_F(ClipPlayerTest, PlaysOnceAtSpeedThenStops) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetCurve(AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 10));
    auto* go = GameObject::Create("mover");
    auto* player = go->AddComponent<ClipPlayer>();
    int done = 0;
    player->finished().Add([&] { ++done; });
    player->SetClip(clip);
    player->SetSpeed(2.f);
    player->Play();
    Frames(15);  // a quarter second at double speed: half way
    EXPECT_NEAR(go->transform()->localPosition().x, 5.f, 1e-3f);
    // 45 frames at double speed are 1.5 s of clip time, past the one-second end; finished must
    // have fired once and not again on the frames after the end.
    Frames(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(go->transform()->localPosition().x, 10.f, 1e-5f);
    // Looped, it wraps and never finishes.
    auto looped = std::make_shared<AnimationClip>(*clip);
    // Works on a copy so that the first clip keeps its play-once setting.
    looped->loop = true;
    player->SetClip(looped);
    player->Play();
    // The speed of 2 outlives the change of clip: 0.75 s of game time is 1.5 s of clip time, which
    // wraps to 0.5 s and x = 5.
    Frames(45);  // 1.5 clip lengths
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(go->transform()->localPosition().x, 5.f, 1e-3f);
}

// A customer's clips: a looped idle sway on X and a half-second payment wave on Y.
class AnimatorClipTest : public EngineTest {
protected:
    // The clips drive different axes on purpose: sway never touches Y, so the height left by the
    // wave can still be read after the return to Idle. As above, the listener is added before the
    // first state.
    void SetUp() override {
        EngineTest::SetUp();
        auto sway = std::make_shared<AnimationClip>();
        sway->SetCurve(AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
        sway->loop = true;
        auto wave = std::make_shared<AnimationClip>();
        wave->SetCurve(AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 0.5f, 2));
        go = GameObject::Create("npc");
        anim = go->AddComponent<Animator>();
        anim->AddParameter("TriggerPaymentSuccess", P::Trigger);
        anim->AddParameter("Sitting", P::Bool);
        anim->stateEntered().Add([this](int h) { entered.push_back(h); });
        idle = anim->AddState("Idle", sway);
        pay = anim->AddState("Pay", wave);
        anim->AddTransition(Animator::kAnyState, pay,
                            {{M::If, Animator::StringToHash("TriggerPaymentSuccess")}});
    }
    // The fixture adds no ClipPlayer, so finding one shows that the animator brought it. It is
    // looked up on each call because it need not exist yet when SetUp ends.
    ClipPlayer* player() const { return go->GetComponent<ClipPlayer>(); }
    float x() const { return go->transform()->localPosition().x; }
    float y() const { return go->transform()->localPosition().y; }
    GameObject* go = nullptr;
    Animator* anim = nullptr;
    int idle = 0, pay = 0;
    std::vector<int> entered;
};

TEST_F(AnimatorClipTest, ALoopedStateKeepsItsClipRunning) {
    Frames(90);  // a second and a half of a one-second sway
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->isPlaying());
    // 1.5 s wraps to the middle of the sway; the tolerance allows three frames.
    EXPECT_NEAR(x(), 0.5f, 0.05f);
    EXPECT_TRUE(anim->IsInState("Idle"));
    // Unlike the clip position, the state's share keeps counting past 1 on a loop, which is what
    // lets exit times above one work.
    EXPECT_NEAR(anim->normalizedTime(), 1.5f, 0.05f);
}

// Switching an object off and on restarts the clip. The 15 frames since then give x = 0.25; had
// the sway resumed from its earlier half second, x would be near 0.75.
TEST_F(AnimatorClipTest, AnObjectBackFromThePoolPlaysItsStatesClipAgain) {
    Frames(30);
    go->SetActive(false);
    Frames(5);
    go->SetActive(true);
    Frames(15);
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->isPlaying());
    EXPECT_NEAR(x(), 0.25f, 0.05f);  // the sway from its start
}

TEST_F(AnimatorClipTest, ATriggerStateReturnsToIdleAfterItsClip) {
    // With no exit time or condition given, the state is left once its clip has played through.
    anim->AddExitTransition(pay, idle);
    Frames(10);
    anim->SetTrigger("TriggerPaymentSuccess");
    Frame();
    EXPECT_TRUE(anim->IsInState("Pay"));
    EXPECT_EQ(player()->clip()->length(), 0.5f);
    // Starts at 1 because the frame that entered Pay already counts.
    int frames = 1;
    // The limit of 120 frames ends the loop if the machine never leaves Pay; the checks below then
    // fail instead of hanging.
    while (anim->IsInState("Pay") && frames < 120) {
        Frame();
        ++frames;
        if (anim->IsInState("Pay")) {
            EXPECT_LE(y(), 2.f);
        }
    }
    EXPECT_NEAR(frames, 31, 1);  // the half-second wave, then back
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_NEAR(y(), 2.f, 1e-4f);  // the wave ended on its last key
    EXPECT_TRUE(player()->isPlaying());
    EXPECT_TRUE(player()->clip()->loop);  // the sway again
    EXPECT_EQ(entered, (std::vector<int>{idle, pay, idle}));
}

TEST_F(AnimatorClipTest, ExitTimesWaitForTheirShareAndTheirConditions) {
    struct Case {
        float exitTime;
        bool sitting;  // the condition holds only when not sitting
        int frames;    // in Pay; -1: stays
    };
    // The wave lasts 30 frames, so an exit time of 1 means 30 frames in Pay and 0.5 means 15.
    // Sitting blocks the third case however long it waits.
    for (Case c : {Case{1.f, false, 30}, Case{0.5f, false, 15}, Case{1.f, true, -1}}) {
        SCOPED_TRACE(testing::Message() << "exit " << c.exitTime << (c.sitting ? " sitting" : ""));
        // SetUp and TearDown are called by hand so that each case starts from a new object and
        // machine, with no exit transition left from the case before.
        SetUp();
        anim->AddExitTransition(pay, idle, c.exitTime, {{M::IfNot, Animator::StringToHash("Sitting")}});
        anim->SetBool("Sitting", c.sitting);
        anim->SetTrigger("TriggerPaymentSuccess");
        Frame();
        // Counting starts after the frame that entered Pay, so unlike the test above it begins at
        // 0.
        int frames = 0;
        while (anim->IsInState("Pay") && frames < 120) {
            Frame();
            ++frames;
        }
        if (c.frames < 0) {
            EXPECT_TRUE(anim->IsInState("Pay"));
            EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.f);  // a one-shot state holds at its end
            // The exit time has long passed, so the transition stays ready and fires on the first
            // frame its condition holds.
            anim->SetBool("Sitting", false);
            Frame();
            EXPECT_TRUE(anim->IsInState("Idle"));
        } else {
            EXPECT_NEAR(frames, c.frames, 1);
        }
        TearDown();
    }
    // On a looped state an exit time above one waits for that many rounds.
    SetUp();
    // The loop's last TearDown ended the engine scene, which is why a SetUp comes first here even
    // though this part uses its own object.
    auto* go2 = GameObject::Create("looper");
    auto* looper = go2->AddComponent<Animator>();
    auto sway = std::make_shared<AnimationClip>();
    sway->SetCurve(AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 0.5f, 1));
    sway->loop = true;
    const int a = looper->AddState("A", sway);
    const int b = looper->AddState("B");
    // Two rounds of a half-second clip take one second, or 60 frames. The checks at 59 and 61
    // leave one frame of room on either side.
    looper->AddExitTransition(a, b, 2.f);
    Frames(59);
    EXPECT_TRUE(looper->IsInState("A"));
    Frames(2);
    EXPECT_TRUE(looper->IsInState("B"));
    EXPECT_NE(a, b);
}

// With clip.loop off, the time reaches the curves unwrapped and each one applies its own post-wrap
// mode, so a single sample at 1.25 s shows three different results.
TEST(ClipTest, PlayedOnceEachCurveFollowsItsOwnPostWrap) {
    AnimationClip clip;
    AnimationCurve spin = AnimationCurve::Linear(0, 0, 1, 360);
    spin.SetPostWrapMode(WrapMode::Loop);
    AnimationCurve bounce = AnimationCurve::Linear(0, 0, 0.5f, 1);
    bounce.SetPostWrapMode(WrapMode::PingPong);
    clip.SetCurve(AnimatedProperty::EulerY, spin);
    clip.SetCurve(AnimatedProperty::PositionY, bounce);
    clip.SetCurve(AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 4));  // clamped
    Engine::Reset();
    auto* go = GameObject::Create("x");
    clip.SampleAnimation(go, 1.25f);
    // Loop: 1.25 s becomes 0.25 s, a quarter of 360 degrees.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 90.f, 1e-2f);
    // Up and back takes one second, so 1.25 s is 0.25 s into the next rise, half way to 1.
    EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 1e-4f);  // 0.75 s on a 0.5 s ping-pong
    EXPECT_NEAR(go->transform()->localPosition().x, 4.f, 1e-4f);
    Engine::Shutdown();
}

// The final step must be cut to the clip's length before sampling. Sampled at 0.317 s, the looping
// curve would wrap to about 0.017 s and drop y from 3 to roughly 0.17.
TEST_F(ClipPlayerTest, APlayOnceClipHoldsItsLastKeyWhateverTheLastStep) {
    auto clip = std::make_shared<AnimationClip>();
    AnimationCurve rise = AnimationCurve::Linear(0, 0, 0.3f, 3);
    rise.SetPostWrapMode(WrapMode::Loop);  // would start over if sampled past the end
    clip->SetCurve(AnimatedProperty::PositionY, rise);
    auto* go = GameObject::Create("mover");
    auto* player = go->AddComponent<ClipPlayer>();
    player->SetClip(clip);
    player->Play();
    Frames(19);  // 0.317 s: the last step overshoots the end
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(go->transform()->localPosition().y, 3.f, 1e-4f);
    // The player's own time is held at the end as well, not left at the overshoot.
    EXPECT_FLOAT_EQ(player->time(), 0.3f);
    // Once stopped, later frames must leave the object where it is.
    Frames(5);
    EXPECT_NEAR(go->transform()->localPosition().y, 3.f, 1e-4f);
}

}  // namespace
}  // namespace eng::test
