/*
 * Checks the easing curves by properties they share and by fixed values: exact end points, the
 * symmetry between the in, out and in-out forms of a family, overshoot, and agreement between
 * EvaluateEase and the plain functions from EaseFunctionOf. Several tests walk the enum by number,
 * so they rely on its values running without gaps from 0 to InOutBounce.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace eng {
namespace {

// Upper bound of the walk in AllEases. An ease added after this one is not covered until the
// constant moves; the last test names the same bound itself.
constexpr Ease kLastEase = Ease::InOutBounce;

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int e = 0; e <= static_cast<int>(kLastEase); ++e)
        all.push_back(static_cast<Ease>(e));
    return all;
}

// The flag is set when the first half of inOut is the in curve at double speed and half height.
struct Family {
    Ease in, out, inOut;
    bool inOutIsComposedOfIn;
};

const Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    // Elastic and back in-out use their own period and overshoot.
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EvaluateEase(e, 0.f), 0.f);
        EXPECT_EQ(EvaluateEase(e, 1.f), 1.f);
        // Times outside [0, 1] clamp to the ends, even for back and elastic curves, which leave
        // the 0 to 1 range in between.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.f);
    }
}

TEST(EaseTest, OutEasesMirrorInEasesAndInOutJoinsThem) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(static_cast<int>(f.in));
        for (int i = 1; i < 100; ++i) {
            const float t = i / 100.f;
            // The out form is the in form turned about the centre: OutQuad(0.25) = 1 - 0.75 * 0.75
            // = 0.4375.
            EXPECT_NEAR(EvaluateEase(f.out, t), 1 - EvaluateEase(f.in, 1 - t), 1e-5f);
            if (f.inOutIsComposedOfIn && t < 0.5f) {
                // For example InOutQuad(0.25) = InQuad(0.5) / 2 = 0.125.
                EXPECT_NEAR(EvaluateEase(f.inOut, t), EvaluateEase(f.in, 2 * t) / 2, 1e-5f);
            }
        }
        // Holds for elastic and back too, whose halves are otherwise not compared with their in
        // form.
        EXPECT_NEAR(EvaluateEase(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EaseTest, KnownValuesPinTheCurves) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutSine, 0.25f), 0.1464466f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 0.5f), 0.765625f, 1e-6f);
    // 2 to the power 10 * (0.5 - 1) is 1 / 32 = 0.03125.
    EXPECT_NEAR(EvaluateEase(Ease::InExpo, 0.5f), 0.03125f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.25f), -0.0996818f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.3f), 0.875f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.25f), 0.0119694f, 1e-6f);
}

TEST(EaseTest, BackEasesOvershootByTheGivenAmount) {
    float peak = 0, dip = 0;
    for (int i = 1; i < 1000; ++i) {
        const float t = i / 1000.f;
        peak = std::max(peak, EvaluateEase(Ease::OutBack, t));
        dip = std::min(dip, EvaluateEase(Ease::InBack, t));
    }
    // The standard 1.70158 overshoots by about 10%.
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_NEAR(dip, -0.1f, 0.005f);
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.f;
        // With no overshoot the back equation loses its extra term and becomes the plain cubic.
        EXPECT_NEAR(EvaluateEase(Ease::OutBack, t, 0.f), EvaluateEase(Ease::OutCubic, t), 1e-5f);
    }
}

TEST(EaseTest, ElasticEasesOscillatePastTheirEnds) {
    float peak = 0;
    for (int i = 1; i < 1000; ++i)
        peak = std::max(peak, EvaluateEase(Ease::OutElastic, i / 1000.f));
    // A curve that merely rose to its end would peak at 1 at most.
    EXPECT_GT(peak, 1.f);
}

TEST(EaseTest, PlainEaseFunctionsMatchTheEquations) {
    for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        const EaseFunction f = EaseFunctionOf(Ease(e));
        // -1 and 2 check that the plain functions clamp as EvaluateEase does; equality is exact,
        // so both must compute alike.
        for (float t : {-1.f, 0.f, 0.1f, 0.37f, 0.5f, 0.81f, 1.f, 2.f})
            EXPECT_EQ(f(t), EvaluateEase(Ease(e), t));
    }
}

}  // namespace
}  // namespace eng
