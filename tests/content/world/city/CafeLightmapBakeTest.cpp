#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "content/world/city/CafeLightmapBake.h"
#include "content/world/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "support/EngineFixture.h"

namespace cafe {
namespace {

using namespace content::city;

// The floor baker on a fixture of its own: the base plan's floor with one counter across it and
// lamps over both sides of it, nothing else in the world.
class CafeLightmapBakeTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* counter = eng::GameObject::Create("Counter");
        counter->transform()->SetPosition({0, 0.5f, (kCounterFrontZ + kCounterBackZ) * 0.5f});
        counter->AddComponent<eng::BoxCollider>()->SetSize({10.f, 1.f, kCounterBackZ - kCounterFrontZ});
    }

    static void Lamp(eng::Vector3 at) {
        auto* go = eng::GameObject::Create("Lamp");
        go->transform()->SetPosition(at);
        auto* l = go->AddComponent<eng::Light>();
        l->SetType(eng::LightType::Point);
        l->SetIntensity(1.4f);
        l->SetRange(7.f);
    }

    // The texel over floor point (x, z): its RGBA.
    static const uint8_t* Texel(const FloorLightmap& map, float x, float z) {
        const float west = kSectionWestX[0];
        const int col = int((kInteriorEastX - x) / (kInteriorEastX - west) * float(map.width));
        const int row = int((1.f - (z - kInteriorFrontZ) / (kInteriorBackZ - kInteriorFrontZ)) * float(map.height));
        return &map.color[size_t(row * map.width + col) * 4];
    }
    static float Ambient(const uint8_t* t) { return float(t[0] + t[1] + t[2]) / 3.f; }
};

TEST_F(CafeLightmapBakeTest, TheCounterShadesItsFootFromTheLampsBehindItAndFromTheRoom) {
    Lamp({0, 2.85f, -2.4f});
    Lamp({0, 2.85f, 3.0f});
    const FloorLightmap map = BakeFloorLightmap(0);
    ASSERT_GT(map.width, 0);
    const uint8_t* foot = Texel(map, 0, kCounterFrontZ - 0.06f);
    const uint8_t* open = Texel(map, 0, -0.8f);
    const uint8_t* behind = Texel(map, 0, kCounterBackZ + 0.1f);
    // The lamp behind the counter gives the foot most of its light: the share left is well under
    // the open floor's.
    EXPECT_LT(foot[3], open[3] * 0.7f) << int(foot[3]) << " against " << int(open[3]);
    EXPECT_LT(behind[3], open[3] * 0.9f);
    EXPECT_LT(Ambient(foot), Ambient(open) - 15.f);
    // Far from the counter the lamps' light is not cut at all.
    EXPECT_NEAR(float(Texel(map, 0, -4.f)[3]), float(open[3]), 3.f);
}

TEST_F(CafeLightmapBakeTest, WithoutLampsTheFloorKeepsItsFullLampShareAndTheWindowsStillLight) {
    const FloorLightmap map = BakeFloorLightmap(0);
    ASSERT_GT(map.width, 0);
    EXPECT_EQ(Texel(map, 3.5f, -3.f)[3], Texel(map, 3.5f, -1.f)[3]);
    // Daylight through the east shop window falls on the floor before it, fading into the room.
    EXPECT_GT(Ambient(Texel(map, 3.5f, -4.5f)), Ambient(Texel(map, 3.5f, -1.f)) + 8.f);
}

TEST_F(CafeLightmapBakeTest, ASectionOutsideThePlansBakesNothing) {
    for (int section : {-1, int(kSectionWestX.size())}) EXPECT_EQ(BakeFloorLightmap(section).width, 0) << section;
}

}  // namespace
}  // namespace cafe
