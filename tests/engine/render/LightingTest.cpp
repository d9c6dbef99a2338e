/*
 * Checks scene-wide lighting state and the components tied to it: lightmap and ambient settings,
 * the choice of sun, and outline highlights. The settings are static, and one test resets the
 * engine to show that they do not carry over. Lights and outlines are found through static lookups
 * that follow whether they are switched on.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

using LightingTest = test::EngineTest;

TEST_F(LightingTest, LightmapListIsReplacedWholeAndMayHoldMissingTextures) {
    Texture2D* dir = Texture2D::Create(2, 2);
    Texture2D* col = Texture2D::Create(2, 2);
    LightmapSettings::SetLightmaps({{dir, col}, {nullptr, col}, {}});
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 3u);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapDir.Get(), nullptr);
    LightmapSettings::SetLightmaps({{dir, nullptr}});
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);

    auto* r = PrimitiveMesh::CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->lightmapIndex(), -1);
    r->SetLightmapIndex(4);
    r->SetLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0});
    EXPECT_EQ(r->lightmapIndex(), 4);
    // -7 reads back as -1, the value of a renderer that was never given a lightmap, so one
    // comparison covers both.
    r->SetLightmapIndex(-7);
    EXPECT_EQ(r->lightmapIndex(), -1);
}

TEST_F(LightingTest, SettingsStartFreshInEachEngineContext) {
    RenderSettings::SetAmbientSkyColor(Color::Red());
    LightmapSettings::SetLightmaps({{}});
    Engine::Reset();
    EXPECT_NE(RenderSettings::ambientSkyColor(), Color::Red());
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

TEST_F(LightingTest, SunIsTheBrightestEnabledDirectionalLight) {
    auto* a = GameObject::Create("Directional Light")->AddComponent<Light>();
    auto* b = GameObject::Create("Fill")->AddComponent<Light>();
    auto* p = GameObject::Create("Lamp")->AddComponent<Light>();
    p->SetType(LightType::Point);
    // Intensity 10 is the highest here, so a choice by brightness that ignored the type would
    // return the lamp.
    p->SetIntensity(10.f);
    b->SetIntensity(0.5f);
    EXPECT_EQ(Light::Sun(), a);
    // The component itself stays enabled; switching off its object is enough to hand the role to
    // the dimmer light.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Light::Sun(), b);
    a->transform()->SetEulerAngles({60, -40, 60});
    EXPECT_NEAR(a->transform()->eulerAngles().x, 60.f, 1e-3f);
}

TEST_F(LightingTest, OutlineFollowsItsEnabledFlagAndRecordsIt) {
    RenderLog::SetRecording(true);
    // Recording and clearing come before the component is added, because adding it is what logs
    // the single OutlineShown entry.
    RenderLog::Clear();
    auto* o = GameObject::Create("cup")->AddComponent<OutlineHighlight>();
    EXPECT_EQ(o->outlineColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(OutlineHighlight::All().size(), 1u);
    o->SetEnabled(false);
    EXPECT_TRUE(OutlineHighlight::All().empty());
    EXPECT_EQ(RenderLog::Count(RenderLog::Kind::OutlineShown), 1u);
    EXPECT_EQ(RenderLog::Count(RenderLog::Kind::OutlineHidden), 1u);
    RenderLog::SetRecording(false);
    RenderLog::Clear();
}

}  // namespace
}  // namespace eng
