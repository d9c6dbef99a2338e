/*
 * Checks the exposure metered from ambient and sun light, the curve that brings bright colours
 * into display range, and the shader text that must match that curve. The first two are fed broken
 * numbers as well as ordinary ones, because a NaN reaching the screen would spoil the picture.
 * Expected values are ranges or ratios where the exact curve does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/ToneMapping.h"

namespace eng {
namespace {

TEST(ToneMapping, MeterStopsDownOnlyScenesBrighterThanTheKey) {
    struct Case {
        const char* what;
        Color ambient;
        Color sun;
        float intensity;
        float lo, hi;  // the exposure expected, inclusive
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Exposure stays at 1 for dim scenes and is never raised above it here, drops to about two
    // thirds under a bright sky and sun, and stops at kMinExposure however strong the sun is.
    const Case cases[] = {
        {"dim sky and a full sun", {0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}, 0.9f, 1.f, 1.f},
        {"night, no sun", {0.38f, 0.38f, 0.38f, 1}, {1, 1, 1, 1}, 0.f, 1.f, 1.f},
        {"bright sky and a full sun", {0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, 1.f, 0.66f, 0.67f},
        {"a blinding sun", {1, 1, 1, 1}, {1, 1, 1, 1}, 50.f, ToneMapping::kMinExposure,
         ToneMapping::kMinExposure},
        {"a broken sun reads as none", {0.3f, 0.3f, 0.3f, 1}, {1, 1, 1, 1}, nan, 1.f, 1.f},
        {"negative light reads as none", {-5, -5, -5, 1}, {1, 1, 1, 1}, -3.f, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        const float e = ToneMapping::MeteredExposure(c.ambient, c.sun, c.intensity);
        // A NaN exposure would fail too, since comparisons with NaN are false.
        EXPECT_GE(e, c.lo) << c.what;
        EXPECT_LE(e, c.hi) << c.what;
    }
}

TEST(ToneMapping, DarkColoursPassAndBrightOnesRollOffKeepingTheirHue) {
    // Below the knee nothing changes.
    const Color dark = ToneMapping::Apply({0.5f, 0.3f, 0.1f, 0.7f}, 1.f);
    EXPECT_FLOAT_EQ(dark.r, 0.5f);
    EXPECT_FLOAT_EQ(dark.g, 0.3f);
    EXPECT_FLOAT_EQ(dark.b, 0.1f);
    EXPECT_FLOAT_EQ(dark.a, 0.7f);

    // A wooden floor under sun, sky and lamps: far over 1 in every channel before the curve.
    const Color wood{0.72f * 3.f, 0.52f * 3.f, 0.34f * 3.f, 1};
    const Color shown = ToneMapping::Apply(wood, 1.f);
    EXPECT_LT(shown.r, 1.f);
    EXPECT_GT(shown.r, 0.9f);
    // Scaling the three channels by one factor keeps their ratios, here 0.52 / 0.72 or about 0.72.
    // Bending each channel separately would pull them together and wash the colour out.
    EXPECT_NEAR(shown.g / shown.r, 0.52f / 0.72f, 1e-4f) << "the hue is kept, not bleached";
    EXPECT_NEAR(shown.b / shown.r, 0.34f / 0.72f, 1e-4f);

    // The curve rises steadily and never passes white.
    EXPECT_LE(ToneMapping::Apply({1e6f, 1e6f, 1e6f, 1}, 1.f).r, 1.f);
    // Steps up by 30 % from 0.05 to just under 4, crossing the knee. Each result must be strictly
    // greater than the last, so a flat stretch fails as well as a dip.
    float last = 0.f;
    for (float x = 0.05f; x < 4.f; x *= 1.3f) {
        const float y = ToneMapping::Apply({x, x, x, 1}, 1.f).r;
        EXPECT_GT(y, last) << x;
        EXPECT_LT(y, 1.f) << x;
        last = y;
    }
    // Exposure scales before the curve; junk in gives black, not NaN.
    EXPECT_FLOAT_EQ(ToneMapping::Apply({0.8f, 0.4f, 0.2f, 1}, 0.5f).r, 0.4f);
    // The bad channels become 0 while the valid 0.2 comes through unchanged, so one NaN must not
    // spread to its neighbours.
    const Color junk = ToneMapping::Apply({std::numeric_limits<float>::quiet_NaN(), -1.f, 0.2f, 1}, 1.f);
    EXPECT_FLOAT_EQ(junk.r, 0.f);
    EXPECT_FLOAT_EQ(junk.g, 0.f);
    EXPECT_FLOAT_EQ(junk.b, 0.2f);
}

TEST(ToneMapping, TheShaderFunctionUsesTheSameKnee) {
    const std::string glsl = ToneMapping::GlslFunction();
    EXPECT_NE(glsl.find("vec3 ToneMap(vec3 c, float exposure)"), std::string::npos);
    // std::to_string writes six decimals, so the shader text has to format the constant the same
    // way to be found.
    EXPECT_NE(glsl.find("knee = " + std::to_string(ToneMapping::kKnee)), std::string::npos) << glsl;
}

}  // namespace
}  // namespace eng
