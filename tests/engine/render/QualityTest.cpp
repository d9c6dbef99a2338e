/*
 * Checks what the renderer derives from quality level, sun and lights. Quality levels map to fixed
 * sets of options. The shadow matrix is tested by projecting known points through it and comparing
 * where they land. Local lights are chosen for a box by range, then ordered by brightness and by
 * distance to the viewer, with a fixed upper limit; the lights are built at exact positions so
 * that each choice can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQuality.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

using QualityTest = test::EngineTest;

TEST(RenderQuality, LevelsTurnOnShadowsThenMultisamplingAndClamp) {
    struct Case {
        int level;
        bool shadows;
        int samples;
        float scale;
        int shadowMap;
        bool bakedCasters;
    };
    // The last two rows lie outside the range of levels: -3 must give the same options as 0, and 9
    // the same as 2.
    const Case cases[] = {{0, false, 0, 0.75f, 0, false},  {1, true, 0, 1.f, 1024, false},
                          {2, true, 4, 1.f, 2048, true},   {-3, false, 0, 0.75f, 0, false},
                          {9, true, 4, 1.f, 2048, true}};
    for (const Case& c : cases) {
        const RenderQuality q = RenderQuality::ForLevel(c.level);
        EXPECT_EQ(q.shadows, c.shadows) << "level " << c.level;
        EXPECT_EQ(q.msaaSamples, c.samples) << "level " << c.level;
        EXPECT_FLOAT_EQ(q.resolutionScale, c.scale) << "level " << c.level;
        EXPECT_EQ(q.shadowMapSize, c.shadowMap) << "level " << c.level;
        EXPECT_EQ(q.bakedCasters, c.bakedCasters) << "level " << c.level;
    }
}

TEST_F(QualityTest, CurrentFollowsTheApplicationLevel) {
    Application::SetQualityLevel(0);
    EXPECT_FALSE(RenderQuality::Current().shadows);
    Application::SetQualityLevel(2);
    EXPECT_EQ(RenderQuality::Current().msaaSamples, 4);
}

// Applies the matrix and divides by w, giving normalised device coordinates that Inside can
// compare with the range -1 to 1.
Vector3 Project(const Matrix4& m, Vector3 p) {
    const Vector4 c = m * Vector4(p, 1.f);
    return Vector3(c) / c.w;
}

bool Inside(Vector3 ndc) {
    return std::abs(ndc.x) <= 1.f && std::abs(ndc.y) <= 1.f && std::abs(ndc.z) <= 1.f;
}

TEST(ShadowProjection, CoversTheViewAheadAndPutsCastersNearerTheSun) {
    // Camera at head height looking along +Z; the sun straight down and slanted.
    for (Vector3 sunDir : {Vector3{0, -1, 0}, Math::Normalize(Vector3{0.5f, -1.f, 0.3f})}) {
        const Matrix4 m = ShadowViewProjection({0, 2, 0}, {0, 0, 1}, sunDir, 40.f, 2048);
        const Vector3 ground = Project(m, {0, 0, 10});
        // Six metres back along the sun's direction from the ground point. Both lie on one ray of
        // light, so they must share x and y in the map and differ only in depth.
        const Vector3 roof = Project(m, Vector3{0, 0, 10} - sunDir * 6.f);
        EXPECT_TRUE(Inside(ground));
        EXPECT_TRUE(Inside(roof));
        EXPECT_NEAR(roof.x, ground.x, 1e-4f);
        EXPECT_NEAR(roof.y, ground.y, 1e-4f);
        EXPECT_LT(roof.z, ground.z) << "a caster between the sun and the ground must be nearer";
        // Far behind the camera is outside the map.
        EXPECT_FALSE(Inside(Project(m, {0, 0, -60})));
    }
}

TEST(ShadowProjection, StaysFiniteWhenTheSunIsDegenerate) {
    // A zero direction cannot be normalised or used to build a view, so a fallback has to step in
    // or the matrix would fill with NaN.
    const Matrix4 m = ShadowViewProjection({0, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const Vector3 p = Project(m, {0, 0, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(Inside(p));
}

TEST(LightFalloff, IsOneAtTheLightAndZeroFromTheRangeOn) {
    struct Case {
        float distance, range, expected;
    };
    // Halfway out the expected value is (1 - 0.5²)² = 0.75² = 0.5625. The last row has a range of
    // 0 and must give 0, not a division by zero.
    const Case cases[] = {{0, 10, 1}, {5, 10, 0.5625f}, {10, 10, 0}, {12, 10, 0}, {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Light::RangeFalloff(c.distance, c.range), c.expected, 1e-6f)
            << c.distance << " of " << c.range;
}

Light* MakeLight(LightType type, Vector3 at, float range, float intensity) {
    auto* go = GameObject::Create("light");
    go->transform()->SetPosition(at);
    auto* l = go->AddComponent<Light>();
    l->SetType(type);
    l->SetRange(range);
    l->SetIntensity(intensity);
    return l;
}

TEST_F(QualityTest, LocalLightsAreThoseInRangeBrightestFirstAtMostFour) {
    // Bounds takes centre and half size, so this box reaches from -1 to 1 on each axis.
    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    MakeLight(LightType::Directional, {0, 0, 0}, 100, 9);  // the sun is not a local light
    // 19 from the box face with a range of 5: bright, but out of reach.
    Light* far = MakeLight(LightType::Point, {20, 0, 0}, 5, 8);
    Light* edge = MakeLight(LightType::Point, {3.5f, 0, 0}, 3, 1);  // 2.5 from the box face
    // Its distance to the box is 3, within its range of 5, and at intensity 3 it comes ahead of
    // the edge light.
    Light* spot = MakeLight(LightType::Spot, {0, 4, 0}, 5, 3);
    Light* off = MakeLight(LightType::Point, {0, 0, 0}, 5, 7);
    off->SetEnabled(false);
    std::vector<Light*> got;
    Light::Affecting(box, Light::All(), box.center, got);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], spot);
    EXPECT_EQ(got[1], edge);
    (void)far;

    for (int i = 0; i < 5; ++i)
        MakeLight(LightType::Point, {0, 0, 0}, 5, 2.f + float(i) * 0.1f);
    Light::Affecting(box, Light::All(), box.center, got);
    // Seven lights are now in range. The spot at 3 leads, followed by the new ones at 2.4, 2.3 and
    // 2.2; those at 2.1 and 2.0 and the edge light are cut.
    ASSERT_EQ(got.size(), Light::kMaxLocalLights);
    EXPECT_EQ(got[0], spot);
    for (size_t i = 1; i < got.size(); ++i)
        EXPECT_GE(got[i - 1]->intensity(), got[i]->intensity());
}

TEST_F(QualityTest, LampsOfEqualIntensityNearestTheViewerLightAWideFloor) {
    // A row of ten equal lamps over a 30 m floor: only four can light it, and those should be the
    // ones over the part the camera looks at, not the first ones enabled.
    const Bounds floor{{0, 0, 0}, {15, 0.1f, 3}};
    std::vector<Light*> row;
    for (int i = 0; i < 10; ++i)
        row.push_back(MakeLight(LightType::Point, {-13.5f + float(i) * 3.f, 2.8f, 0}, 7, 1.4f));
    // Placed at the far end from the viewer, over the first lamp, so it can lead only through its
    // intensity.
    Light* brighter = MakeLight(LightType::Point, {-13.5f, 2.8f, 0}, 7, 3.f);
    row.push_back(brighter);
    std::vector<Light*> got{nullptr, nullptr};  // whatever was there before is replaced
    Light::Affecting(floor, row, {12.5f, 1.6f, 0}, got);
    ASSERT_EQ(got.size(), Light::kMaxLocalLights);
    EXPECT_EQ(got[0], brighter) << "brighter still comes first";
    // The viewer is at x = 12.5, and the last lamps stand at 13.5, 10.5 and 7.5, so they are 1, 2
    // and 5 away along the row.
    EXPECT_EQ(got[1], row[9]);
    EXPECT_EQ(got[2], row[8]);
    EXPECT_EQ(got[3], row[7]);

    // Fewer in range than the limit: all of them, and nothing stale.
    Light::Affecting({{-13.5f, 0, 0}, {0.5f, 0.1f, 0.5f}}, row, {0, 0, 0}, got);
    // The box spans x from -14 to -13. The lamp at -7.5 is 5.5 away along the row and 2.7 above,
    // about 6.1, within its range of 7; the next, at -4.5, is 8.5 away and drops out.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], brighter);
    // Order among equals follows the viewer, now at the origin, not the box: x = -7.5 comes before
    // -10.5 and -13.5.
    EXPECT_EQ(got[1], row[2]);
    EXPECT_EQ(got[2], row[1]);
    EXPECT_EQ(got[3], row[0]);
}

}  // namespace
}  // namespace eng
