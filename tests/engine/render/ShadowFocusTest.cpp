/*
 * Checks which shadow casters are worth drawing, given the light's map and the part of the
 * camera's view that shows shadows. One camera and overhead sun serve both tests: the first uses a
 * usable view matrix, the second a zero one that leaves only the map's own box as a limit.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderQuality.h"
#include "engine/render/ShadowFocus.h"

namespace eng {
namespace {

// A camera 1.6 m up looking along +z, a 60 degree view of 16:9, under a sun straight overhead;
// shadows drawn 10 m ahead.
ShadowFocus Overhead() {
    const Vector3 eye{0, 1.6f, 0}, ahead{0, 0, 1};
    const Matrix4 view = glm::lookAtLH(eye, eye + ahead, Vector3{0, 1, 0});
    const Matrix4 proj = glm::perspectiveLH_NO(60.f * Math::Deg2Rad, 16.f / 9.f, 0.3f, 1000.f);
    const Matrix4 shadow = ShadowViewProjection(eye, ahead, {0, -1, 0});
    return ShadowFocus::Of(shadow, proj * view, eye, ahead, 10.f);
}

TEST(ShadowFocus, KeepsCastersWhoseShadowFallsInViewAndDropsTheRest) {
    struct Case {
        const char* what;
        Vector3 center;
        float half;
        bool drawn;
    };
    // With the sun overhead a shadow drops straight down, so the sign at height 12 counts although
    // the view's top is only about 4.5 at that depth. The slab's centre is behind the eye, but it
    // reaches z = -10 + 10.5 = 0.5, past the near plane at 0.3.
    const Case cases[] = {
        {"a crate in front", {0, 0.5f, 5}, 0.5f, true},
        {"a sign high above the view, its shadow in front", {0, 12, 5}, 0.5f, true},
        {"a crate behind the camera", {0, 0.5f, -6}, 0.5f, false},
        {"a crate far off to the side", {25, 0.5f, 5}, 0.5f, false},
        {"a crate under every surface in view", {0, -9, 5}, 0.5f, false},
        {"a big slab reaching into view from behind", {0, 0, -10}, 10.5f, true},
        {"a cup close by", {0.3f, 1, 2}, 0.04f, true},
        {"the same cup 20 m away", {0.3f, 1, 20}, 0.04f, false},
    };
    const ShadowFocus focus = Overhead();
    for (const Case& c : cases)
        EXPECT_EQ(focus.Touches({c.center, Vector3{c.half}}), c.drawn) << c.what;
}

TEST(ShadowFocus, ABrokenViewKeepsEveryCasterInTheMap) {
    const Vector3 eye{0, 1.6f, 0}, ahead{0, 0, 1};
    const Matrix4 shadow = ShadowViewProjection(eye, ahead, {0, -1, 0});
    // A zero matrix has no inverse, so no view volume can be recovered from it. Casters beside the
    // view or past 10 m must then be kept, since dropping them could lose visible shadows.
    const ShadowFocus focus = ShadowFocus::Of(shadow, Matrix4{0.f}, eye, ahead, 10.f);
    EXPECT_TRUE(focus.Touches({{-15, 0.5f, 3}, Vector3{0.5f}}));
    EXPECT_TRUE(focus.Touches({{15, 0.5f, 25}, Vector3{0.5f}}));
    EXPECT_FALSE(focus.Touches({{0, 0.5f, 300}, Vector3{0.5f}})) << "outside the map's box it never draws";
}

}  // namespace
}  // namespace eng
