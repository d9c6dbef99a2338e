/*
 * Pins how keyframe curves and colour gradients turn a time into a value. The curve tests cover
 * interpolation between keys, tangents, key order, wrapping outside the key range and the JSON
 * form, whose parser returns an empty optional for text it cannot accept. Keys are written as
 * time, value, in tangent, out tangent. Gradients keep colour keys and alpha keys in separate
 * lists, each blended on its own.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

TEST(AnimationCurveTest, EmptyCurveGivesZeroAndOneKeyGivesItsValueEverywhere) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
    // A single key forms no segment, so times before, on and after it all read its value.
    AnimationCurve one;
    one.AddKey(2.f, 7.f);
    for (float t : {-5.f, 2.f, 100.f})
        EXPECT_EQ(one.Evaluate(t), 7.f);
}

TEST(AnimationCurveTest, LinearCurveIsLinearAndEaseInOutIsSmoothStep) {
    const auto linear = AnimationCurve::Linear(0, 0, 1, 1);
    const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
        // At t = 0.25 this is 0.0625 * 2.5 = 0.15625, below the linear 0.25.
        EXPECT_NEAR(ease.Evaluate(t), t * t * (3 - 2 * t), 1e-6f);
    }
    // Time 3 is halfway through [2, 4], so both curves give 10 + 0.5 * 10 = 15; smoothstep also
    // passes through one half at its midpoint.
    EXPECT_NEAR(AnimationCurve::Linear(2, 10, 4, 20).Evaluate(3), 15.f, 1e-5f);
    EXPECT_NEAR(AnimationCurve::EaseInOut(2, 10, 4, 20).Evaluate(3), 15.f, 1e-5f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.6f), 4.f);
}

TEST(AnimationCurveTest, TangentsAreScaledByTheSegmentLength) {
    // Out tangent 2 over a two-second segment: at the midpoint 0.5 * 1 + 0.125 * (2 * 2) = 1.
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 1, 0, 0}});
    // Without scaling by the two-second length the result would be 0.5 + 0.125 * 2 = 0.75.
    EXPECT_NEAR(curve.Evaluate(1), 1.f, 1e-6f);
    const AnimationCurve steep({{0, 0, 0, 0}, {1, 1, 4, 0}});
    // The in tangent of the right key counts negatively at the midpoint: 0.5 - 0.125 * 4 = 0.
    EXPECT_NEAR(steep.Evaluate(0.5f), 0.5f - 0.125f * -4.f * -1.f, 1e-6f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    // Put into the cubic formula, an infinite tangent would yield infinity or NaN, so such a
    // segment is a step: the left value holds right up to the next key, whose own time already
    // reads the new value.
    EXPECT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
}

TEST(AnimationCurveTest, KeysStaySortedAndDuplicateTimesAreRefused) {
    AnimationCurve c;
    // AddKey returns the index where the key lands after sorting, or -1 when its time is taken.
    // Time 0 goes in front of time 1, 0.5 lands between them at index 1, and the refused 9 leaves
    // the stored -1 untouched.
    EXPECT_EQ(c.AddKey(1.f, 1.f), 0);
    EXPECT_EQ(c.AddKey(0.f, 0.f), 0);
    EXPECT_EQ(c.AddKey(0.5f, -1.f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 9.f), -1);
    ASSERT_EQ(c.length(), 3u);
    EXPECT_EQ(c.keys()[1].value, -1.f);
    EXPECT_EQ(c.duration(), 1.f);
    EXPECT_EQ(c.Evaluate(0.5f), -1.f);
}

TEST(AnimationCurveTest, BobKeysAreHitExactly) {
    const AnimationCurve bob({{0, 0}, {0.125f, -0.2f}, {0.25f, 0}, {0.375f, -0.2f}, {0.5f, 0}, {1, 0}});
    // Compared without tolerance: on a key's own time the curve must return the stored value, free
    // of interpolation rounding.
    EXPECT_EQ(bob.Evaluate(0.125f), -0.2f);
    EXPECT_EQ(bob.Evaluate(0.375f), -0.2f);
    EXPECT_EQ(bob.Evaluate(0.75f), 0.f);
}

// One evaluation at time t: pre governs times before the first key, post those after the last.
struct WrapCase {
    WrapMode pre, post;
    float t, expected;
};

// Worked rows: 4.5 is 0.5 past the end, so Loop reads it as 2.5 (0.25) and PingPong runs back to
// 3.5 (0.75). Before the start, 1.5 loops to 3.5 (0.75) but mirrors to 2.5 (0.25). Rows that loop
// on the other side only, such as t = 1 with a looping post, still clamp.
TEST(AnimationCurveTest, WrapModesApplyOnTheirOwnSideOfTheKeys) {
    // Linear 0 -> 1 over [2, 4], so the value is (t - 2) / 2 inside.
    const WrapCase cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, 1.f, 0.f},
        {WrapMode::Clamp, WrapMode::Clamp, 9.f, 1.f},
        {WrapMode::Clamp, WrapMode::Loop, 4.5f, 0.25f},
        {WrapMode::Clamp, WrapMode::Loop, 7.5f, 0.75f},
        {WrapMode::Clamp, WrapMode::Loop, 1.f, 0.f},
        {WrapMode::Loop, WrapMode::Clamp, 1.5f, 0.75f},
        {WrapMode::Loop, WrapMode::Clamp, 5.f, 1.f},
        {WrapMode::Clamp, WrapMode::PingPong, 4.5f, 0.75f},
        {WrapMode::Clamp, WrapMode::PingPong, 6.5f, 0.25f},
        {WrapMode::PingPong, WrapMode::Clamp, 1.5f, 0.25f},
        {WrapMode::PingPong, WrapMode::Clamp, -0.5f, 0.75f},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " pre=" << int(c.pre) << " post=" << int(c.post));
        auto curve = AnimationCurve::Linear(2, 0, 4, 1);
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeyFormatRoundTripsKeysAndWrapModes) {
    AnimationCurve curve(
        {{0, 1, 0, 0}, {0.5f, 0.8f, -0.25f, 0.5f}, {1, 1, 0, std::numeric_limits<float>::infinity()}});
    curve.SetPreWrapMode(WrapMode::PingPong);
    curve.SetPostWrapMode(WrapMode::Loop);
    // JSON numbers cannot be infinite, so the last key's tangent also checks that the format
    // carries infinity in some other way.
    const auto back = AnimationCurve::FromJsonText(curve.ToJson().dump());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, curve);

    // Keys may leave out both tangents, stand in any order and omit a wrap mode: they come back
    // sorted by time, and the missing "pre" becomes Clamp.
    const auto designer = AnimationCurve::FromJsonText(R"({"keys": [[1, 1], [0, 0, 0, 2]], "post": "loop"})");
    ASSERT_TRUE(designer.has_value());
    EXPECT_EQ(designer->keys().front(), (Keyframe{0, 0, 0, 2}));
    EXPECT_EQ(designer->preWrapMode(), WrapMode::Clamp);
    EXPECT_EQ(designer->postWrapMode(), WrapMode::Loop);
}

// The rejected texts are broken JSON, a root that is not an object, missing or mistyped keys, a
// key with one or three numbers, non-numeric entries, a time too large for float, and wrap modes
// that are unknown or not strings.
TEST(AnimationCurveTest, MalformedKeyFilesGiveNoCurve) {
    const char* bad[] = {
        "",
        "{\"keys\": [[0, 0], [1, 1]",
        "[[0, 0], [1, 1]]",
        "{}",
        "{\"keys\": {}}",
        "{\"keys\": [[0]]}",
        "{\"keys\": [[0, 0, 1]]}",
        "{\"keys\": [[0, \"a\"]]}",
        "{\"keys\": [[0, 0, \"up\", 0]]}",
        "{\"keys\": [[1e300, 0]]}",
        "{\"keys\": [7]}",
        "{\"keys\": [[0, 0]], \"pre\": \"bounce\"}",
        "{\"keys\": [[0, 0]], \"post\": 1}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AnimationCurve::FromJsonText(text).has_value());
    }
    // An empty key list is valid, unlike a missing one.
    EXPECT_TRUE(AnimationCurve::FromJsonText("{\"keys\": []}").has_value());
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparatelyAndClamps) {
    const Gradient g({{Color::Red(), 0}, {Color::Green(), 1}}, {{1, 0}, {0.5f, 0.5f}, {0, 1}});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-6f);
    // 0.25 lies halfway between the alpha keys 1 and 0.5, hence 0.75; the colour list has no key
    // at 0.5 and does not affect this.
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.75f, 1e-6f);
    EXPECT_EQ(g.Evaluate(-1.f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2.f), Color(0, 1, 0, 0));
}

TEST(GradientTest, MissingKeysReadAsOpaqueWhiteAndUnsortedKeysAreSorted) {
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    // Blue at time 1 is listed before black at 0. Once sorted, 0.25 is a quarter of the way to
    // blue, and the empty alpha list reads as 1.
    const Gradient g({{Color::Blue(), 1}, {Color::Black(), 0}}, {});
    EXPECT_NEAR(g.Evaluate(0.25f).b, 0.25f, 1e-6f);
    EXPECT_EQ(g.Evaluate(0.25f).a, 1.f);
}

}  // namespace
}  // namespace eng
