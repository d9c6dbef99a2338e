/*
 * Runs the move, scale, rotation, colour and line-shake animators on single objects and compares
 * their values at known times. The Designer specialization writes the settings into the
 * components' fields, and Make does so while the object is still being built, so that the animator
 * starts with them in place. Time then moves in steps of 1/64 s, and the tests read positions,
 * angles, scales, colours and pass counts. The cases cover loops with and without ping-pong,
 * delays, speed, stopping and segments of zero length.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/effects/animators/ObstacleColorChange.h"
#include "game/effects/animators/ObstacleMoveBetweenTwoPoint.h"
#include "game/effects/animators/ObstacleMoveByOffset.h"
#include "game/effects/animators/ObstacleScaleByOffset.h"
#include "game/effects/animators/VQVerticalLineShake.h"
#include "support/EngineFixture.h"

using Curve = eng::AnimationCurve;

// AnimatorsTestTag is declared by being named here and needs no definition, since it only selects
// this specialization. It has to stand before the alias D below, which uses the tag.
template <>
struct eng::Designer<struct AnimatorsTestTag> {
    static void Move(cafe::ObstacleMoveBetweenTwoPoint& m, std::vector<cafe::ObstacleMoveBetweenTwoPoint::MovingFrameKey> f,
                     bool pingPong, float delay) {
        m._frame = std::move(f);
        m._isPingPongLoop = pingPong;
        m._delayTime = delay;
    }
    static void Offsets(cafe::ObstacleMoveByOffset& m, std::vector<cafe::ObstacleMoveByOffset::MovingFrameKeyOffset> f,
                        bool pingPong) {
        m._frameOffset = std::move(f);
        m._isPingPongLoop = pingPong;
    }
    static void Scale(cafe::ObstacleScaleByOffset& s, std::vector<cafe::ObstacleScaleByOffset::ScaleFrameKeyOffset> f,
                      bool pingPong, float delay) {
        s._frameOffset = std::move(f);
        s._isPingPongLoop = pingPong;
        s._delayTime = delay;
    }
    static void Colour(cafe::ObstacleColorChange& c, std::vector<cafe::ObstacleColorChange::ColorFrameKey> f,
                       bool pingPong) {
        c._frame = std::move(f);
        c._isPingPongLoop = pingPong;
    }
    static void Rotation(cafe::ObstacleRotationByOffset& r, eng::Vector3 rate, float duration, bool pingPong,
                         bool once, float delay) {
        r._rotationFrame = {{rate, duration, Curve::Linear(0, 0, 1, 1)}};
        r._rotationFrameIsPingPongLoop = pingPong;
        r._rotateOnce = once;
        r._rotationFrameDelayTime = delay;
        // With auto start on, the rotation runs without a StartRotation call, and the tests below
        // rely on that.
        r._autoStart = true;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<AnimatorsTestTag>;
// A power of two has an exact binary form, so 64 steps add up to exactly 1 s without rounding
// drift.
constexpr double kStep = 1.0 / 64.0;

class TransformAnimatorsTest : public eng::test::EngineTest {
protected:
    // Adding 0.5 rounds to the nearest whole frame: 0.6 s is 38.4 steps and runs 38.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    template <class T, class Setup>
    static T* Make(Setup&& setup) {
        // The scope stays open until setup has run, so the component starts with its fields and
        // its transform already set. The offset tests need this, because their frames are built
        // from the pose that setup gives the object.
        eng::BuildScope scope;
        auto* go = eng::GameObject::Create("Animated");
        go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(eng::Material::Create("Cafe/Unlit", "Paint"));
        T* c = go->AddComponent<T>();
        setup(*c);
        return c;
    }
    static float Y(const eng::Component* c) { return c->transform()->localEulerAngles().y; }
};

ObstacleMoveBetweenTwoPoint::MovingFrameKey Seg(float from, float to) {
    return {{from, 0, 0}, {to, 0, 0}, 1, Curve::Linear(0, 0, 1, 1)};
}

TEST_F(TransformAnimatorsTest, SegmentsPlayThereAndBackWithPingPongAndRoundAgainWithout) {
    struct Case {
        bool pingPong;
        std::vector<std::pair<int, bool>> order;  // segment, forward
        float xAt2_5;
    };
    const Case cases[] = {
        {true, {{0, true}, {1, true}, {1, false}, {0, false}, {0, true}, {1, true}}, 2.f},
        {false, {{0, true}, {1, true}, {0, true}, {1, true}, {0, true}, {1, true}}, 0.5f},
    };
    for (const Case& c : cases) {
        eng::Engine::Reset();
        auto* m = Make<ObstacleMoveBetweenTwoPoint>(
            [&](ObstacleMoveBetweenTwoPoint& a) { D::Move(a, {Seg(0, 1), Seg(1, 3)}, c.pingPong, 0); });
        std::vector<std::pair<int, bool>> seen;
        float xAt2_5 = -1;
        // Six passes of 64 frames, and 8 more so that the sixth is sure to be seen. An entry for a
        // seventh pass is cut off by the resize below.
        for (int f = 1; f <= 64 * 6 + 8; ++f) {
            Frame(kStep);
            const std::pair<int, bool> now{m->CurrentFrameIndex(), m->CurrentDirection()};
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            // Frame 160 is 2.5 s, half-way through the third pass. With ping-pong that is segment
            // 1 backward, from 3 to 1, so x is 2. Without it, segment 0 runs again from 0 to 1, so
            // x is 0.5.
            if (f == 160) xAt2_5 = m->transform()->localPosition().x;
        }
        seen.resize(c.order.size());
        EXPECT_EQ(seen, c.order) << "ping-pong " << c.pingPong;
        EXPECT_NEAR(xAt2_5, c.xAt2_5, 0.05f) << "ping-pong " << c.pingPong;
    }
}

TEST_F(TransformAnimatorsTest, ATurnRateAccumulatesIntoEndlessTurnsOrSwingsWithPingPong) {
    struct Case {
        bool pingPong;
        float rate;
        std::vector<std::pair<double, float>> anglesAt;  // seconds, degrees
        int passesAt2_25;
    };
    // The angle is rate times time, wrapped at 360: 1.25 s at 360 degrees a second makes 450, read
    // as 90. With ping-pong the second second turns back, so 1.5 s reads 45 again.
    const Case cases[] = {
        {false, 360, {{0.25, 90}, {0.5, 180}, {1.25, 90}, {2.75, 270}}, 2},
        {true, 90, {{0.5, 45}, {1.0, 90}, {1.5, 45}, {2.5, 45}}, 1},
    };
    for (const Case& c : cases) {
        eng::Engine::Reset();
        auto* r = Make<ObstacleRotationByOffset>(
            [&](ObstacleRotationByOffset& a) { D::Rotation(a, {0, c.rate, 0}, 1, c.pingPong, false, 0); });
        double t = 0;
        for (auto [at, angle] : c.anglesAt) {
            Seconds(at - t);
            t = at;
            EXPECT_NEAR(Y(r), angle, 1.5f) << "ping-pong " << c.pingPong << " at " << at;
            // This picks the last entry of both cases, 2.75 s and 2.5 s. Two passes of 1 s are
            // complete by then, but only one with ping-pong, where a pass is there and back and
            // takes 2 s.
            if (at > 2.2 && at < 2.8) {
                EXPECT_EQ(r->RotationTimes(), c.passesAt2_25);
            }
            EXPECT_GE(Y(r), 0.f);
            EXPECT_LT(Y(r), 360.f);
        }
        EXPECT_FLOAT_EQ(r->GetDurationForOneTime(), c.pingPong ? 2.f : 1.f);
    }
}

TEST_F(TransformAnimatorsTest, RotateOnceStopsAfterTheFirstPassAndStaysThatWay) {
    auto* r = Make<ObstacleRotationByOffset>(
        [](ObstacleRotationByOffset& a) { D::Rotation(a, {0, 360, 0}, 1, false, true, 0); });
    Seconds(0.5);
    EXPECT_TRUE(r->IsPlaying());
    Seconds(0.6);
    EXPECT_FALSE(r->IsPlaying());
    EXPECT_EQ(r->RotationTimes(), 1);
    const float stopped = Y(r);
    // The stop may land just short of the full turn or just past it, so the distance to 0 is
    // measured both ways round: 358 counts as 2. The limit of 3 is less than one frame's turn, 360
    // / 64 = 5.6 degrees.
    EXPECT_LT(std::min(stopped, 360.f - stopped), 3.f);
    r->StartRotation();
    Frame(kStep);
    Frame(kStep);
    EXPECT_FALSE(r->IsPlaying()) << "the pass count is never reset";
    EXPECT_NEAR(Y(r), stopped, 1e-3f);
}

TEST_F(TransformAnimatorsTest, SpeedScalesTheTurnAndItsDelay) {
    struct Case {
        float speed;
        double at;
        float angle;
    };
    // 90 degrees a second after a 1 s delay.
    const Case cases[] = {{0, 3, 0}, {1, 0.9, 0}, {1, 1.5, 45}, {2, 0.4, 0}, {2, 0.75, 45}, {2, 1.5, 180}};
    for (const Case& c : cases) {
        eng::Engine::Reset();
        auto* r = Make<ObstacleRotationByOffset>(
            [](ObstacleRotationByOffset& a) { D::Rotation(a, {0, 90, 0}, 10, false, false, 1); });
        r->SetSpeed(c.speed);
        Seconds(c.at);
        // The frame that ends the delay already turns by its whole time.
        EXPECT_NEAR(Y(r), c.angle, 3.f) << "speed " << c.speed << " at " << c.at;
    }
    eng::Engine::Reset();
    auto* r = Make<ObstacleRotationByOffset>(
        [](ObstacleRotationByOffset& a) { D::Rotation(a, {0, 90, 0}, 10, false, false, 0); });
    Seconds(1);
    r->SetSpeed(0);
    const float frozen = Y(r);
    Seconds(1);
    EXPECT_EQ(Y(r), frozen);
    // A speed below 0 is stored as 0, so it cannot be used to turn backward.
    r->SetSpeed(-3);
    EXPECT_EQ(r->Speed(), 0.f);
}

TEST_F(TransformAnimatorsTest, ADelayIsWaitedOnceAndAStopKeepsThePlaceInTheSequence) {
    auto* m = Make<ObstacleMoveBetweenTwoPoint>(
        [](ObstacleMoveBetweenTwoPoint& a) { D::Move(a, {Seg(0, 4)}, true, 1); });
    // 63 frames end one short of the 1 s delay. The next 33 reach 1.5 s, half-way through the
    // segment, so x is half of 4.
    Frames(63, kStep);
    EXPECT_EQ(m->transform()->localPosition().x, 0.f);
    Frames(33, kStep);
    EXPECT_NEAR(m->transform()->localPosition().x, 2.f, 0.1f);
    m->StopMove();
    Seconds(2);
    EXPECT_NEAR(m->transform()->localPosition().x, 2.f, 0.1f);
    m->StartMove();
    // A quarter second carries x from 2 to 3. If the 1 s delay were waited again, x would still be
    // 2.
    Seconds(0.25);
    EXPECT_NEAR(m->transform()->localPosition().x, 3.f, 0.1f) << "no second wait";
    EXPECT_NEAR(m->GetPositionInFrame(), 0.75f, 0.03f);
}

TEST_F(TransformAnimatorsTest, AZeroLengthSegmentJumpsToItsEndValue) {
    // With a duration of 0 there is no share of the segment to work out, so the first frame has to
    // set the end value: x at 0 + 2, the scale at 1 + 1, and the colour at green.
    auto* move = Make<ObstacleMoveByOffset>([](ObstacleMoveByOffset& a) {
        D::Offsets(a, {{{2, 0, 0}, 0, Curve::EaseInOut(0, 0, 1, 1)}}, false);
    });
    auto* scale = Make<ObstacleScaleByOffset>([](ObstacleScaleByOffset& a) {
        D::Scale(a, {{{1, 1, 1}, 0, Curve::EaseInOut(0, 0, 1, 1)}}, false, 0);
    });
    auto* colour = Make<ObstacleColorChange>([](ObstacleColorChange& a) {
        D::Colour(a, {{eng::Color::Black(), eng::Color::Green(), 0, Curve::EaseInOut(0, 0, 1, 1)}}, false);
    });
    Frame(kStep);
    EXPECT_EQ(move->transform()->localPosition(), eng::Vector3(2, 0, 0));
    EXPECT_EQ(scale->transform()->localScale(), eng::Vector3(2));
    EXPECT_EQ(colour->GetComponent<eng::MeshRenderer>()->material()->color(), eng::Color::Green());
    EXPECT_EQ(colour->GetFrameCount(), 1);
    // Index 3 lies past the single frame and gives a frame of duration 0 instead of failing.
    // RemoveFrameKey answers false for such an index.
    EXPECT_EQ(colour->GetFrame(3).duration, 0.f);
    EXPECT_FALSE(colour->RemoveFrameKey(1));
    EXPECT_TRUE(colour->RemoveFrameKey(0));
}

TEST_F(TransformAnimatorsTest, OffsetsBuildFromWhereTheObjectStandsAndStopScaleSnapsBack) {
    auto* scale = Make<ObstacleScaleByOffset>([](ObstacleScaleByOffset& a) {
        a.transform()->SetLocalScale(eng::Vector3{2});
        D::Scale(a, {{{0.1f, 0.1f, 0.1f}, 0.5f, Curve::EaseInOut(0, 0, 1, 1)}}, true, 0);
    });
    ASSERT_EQ(scale->Frames().size(), 1u);
    EXPECT_EQ(scale->Frames()[0].from, eng::Vector3(2));
    Seconds(0.5);
    EXPECT_NEAR(scale->transform()->localScale().x, 2.1f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(scale->transform()->localScale().x, 2.f, 0.01f) << "there and back";
    // A quarter second into the next swing the scale is well away from 2, so the snap back in
    // StopScale can be seen. StopMove differs: it leaves the object where it stood.
    Seconds(0.25);
    EXPECT_GT(scale->transform()->localScale().x, 2.03f);
    scale->StopScale();
    EXPECT_EQ(scale->transform()->localScale(), eng::Vector3(2));
    EXPECT_FALSE(scale->IsPlaying());
    Seconds(1);
    EXPECT_EQ(scale->transform()->localScale(), eng::Vector3(2));

    auto* move = Make<ObstacleMoveByOffset>([](ObstacleMoveByOffset& a) {
        a.transform()->SetLocalPosition({1, 1, 0});
        D::Offsets(a, {{{0, 1, 0}, 1, Curve::Linear(0, 0, 1, 1)}, {{2, 0, 0}, 1, Curve::Linear(0, 0, 1, 1)}}, false);
    });
    ASSERT_EQ(move->Frames().size(), 2u);
    // Offsets chain: (1, 1, 0) plus (0, 1, 0) ends the first segment at (1, 2, 0), where the
    // second begins, and adding (2, 0, 0) ends that one at (3, 2, 0).
    EXPECT_EQ(move->Frames()[1].from, eng::Vector3(1, 2, 0));
    EXPECT_EQ(move->Frames()[1].to, eng::Vector3(3, 2, 0));
}

TEST_F(TransformAnimatorsTest, TheLineShakeTrailsBehindTheMotionFullyAtItsMaximumStep) {
    auto* shake = Make<VQVerticalLineShake>([](VQVerticalLineShake&) {});
    float measured = 0;
    shake->OnUpdateVerticalLine = [&](float dt) { measured = dt; };
    struct Case {
        eng::Vector3 move;
        float factor;
        eng::Vector2 bottom;
    };
    // The bottom swings against the motion by the move factor: a step of 0.1 to the right gives
    // (-1, 0), and a step of 0.025 up gives half as much downward. In the last row the object
    // stands still, and the factor is back at 0 after one frame.
    const Case cases[] = {{{0.1f, 0, 0}, 1, {-1, 0}}, {{0, 0.025f, 0}, 0.5f, {0, -0.5f}}, {{0, 0, 0}, 0, {0, 0}}};
    for (const Case& c : cases) {
        shake->transform()->SetPosition(shake->transform()->position() + c.move);
        Frame(kStep);
        EXPECT_NEAR(shake->CurrentMoveFactor(), c.factor, 1e-4f);
        const eng::Vector2 bottom = shake->GetShakePosition(2);  // clamped to the bottom
        EXPECT_NEAR(bottom.x, c.bottom.x, 1e-4f);
        EXPECT_NEAR(bottom.y, c.bottom.y, 1e-4f);
        // The top end of the line stays fixed, however large the factor is.
        EXPECT_EQ(shake->GetShakePosition(0), eng::Vector2(0));
        EXPECT_FLOAT_EQ(measured, float(kStep));
    }
}

}  // namespace
}  // namespace cafe
