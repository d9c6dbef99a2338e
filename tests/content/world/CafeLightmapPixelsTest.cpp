#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "content/world/city/CityLayout.h"
#include "content/world/managers/CafeLightmapPresets.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderSettings.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/lightmap/VQLightmapApplier.h"
#include "game/world/managers/VQGameManagerLightMap.h"
#include "support/EngineFixture.h"
#if CAFE_WINDOWED
#include "engine/render/windowed/WindowedBackend.h"
#endif

namespace cafe {
namespace {

using namespace content::city;

// The cafe drawn in a real window before and after its section's light map is applied, read
// back at floor points: at the foot of the counter, and out in the open room.
class CafeLightmapPixelsTest : public eng::test::EngineTest {
protected:
    void TearDown() override {
        eng::LightmapSettings::Clear();
        EngineTest::TearDown();
    }

#if CAFE_WINDOWED
    // Two frames of the scene as it stands, drawn in a window of its own; the scene lives on
    // (a whole windowed run would quit the application and take the scene with it).
    bool Shoot(eng::ImageCodec::Pixels& out) {
        const std::filesystem::path shot =
            std::filesystem::path(::testing::TempDir()) / ("cafe_lightmap_" + std::to_string(++_shots) + ".png");
        std::filesystem::remove(shot);
        eng::WindowedBackend::Options options;
        options.fixedStep = true;
        options.screenshotPath = shot.string();
        options.screenshotFrame = 2;
        std::string error;
        auto backend = eng::WindowedBackend::Create(options, error);
        if (!backend) return false;
        eng::Engine::Instance().RunStartupHooks();
        for (int i = 0; i < 2; ++i) {
            double dt = 0;
            if (!backend->BeginFrame(dt)) break;
            eng::Engine::Instance().Step(dt);
            backend->EndFrame();
        }
        EXPECT_TRUE(backend->screenshotTaken() && backend->screenshotOk());
        backend.reset();
        std::ifstream in(shot, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(eng::ImageCodec::Decode(bytes, false, out));
        return true;
    }
#endif

    // Mean brightness of the pixels round where `world` shows on screen.
    float Brightness(const eng::ImageCodec::Pixels& px, eng::Vector3 world) const {
        const eng::Vector3 s = camera->WorldToScreenPoint(world);
        const int cx = int(s.x), cy = px.height - 1 - int(s.y);
        float sum = 0;
        int n = 0;
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                if (x < 0 || y < 0 || x >= px.width || y >= px.height) continue;
                const uint8_t* p = &px.rgba[size_t(y * px.width + x) * 4];
                sum += float(p[0] + p[1] + p[2]) / 3.f;
                ++n;
            }
        return n ? sum / float(n) : -1.f;
    }

#if CAFE_WINDOWED
    // The floor's brightness under the counter before and after the first section's light map is
    // applied, and the open floor's after; false when no window can be made.
    bool Measure(float& b0, float& b1, float& o1) {
        content::RegisterCoreContent();
        eng::GameObject* root =
            eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
        if (!root) {
            ADD_FAILURE() << "no city";
            return true;
        }
        VQPfCafe* cafe = root->GetComponent<VQPfCity>()->Cafe();
        if (!cafe) {
            ADD_FAILURE() << "no cafe";
            return true;
        }
        cafe->SetSection(0);
        auto* sun = eng::GameObject::Create("Directional Light");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<eng::Light>()->SetType(eng::LightType::Directional);
        auto* eye = eng::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({-3.f, 1.7f, -1.6f});
        eye->transform()->LookAt(eng::Vector3{-3.f, 0.f, 0.4f});
        camera = eye->AddComponent<eng::Camera>();
        const eng::Vector3 underCounter{-3.f, 0.01f, kCounterFrontZ - 0.06f};
        const eng::Vector3 open{-3.f, 0.01f, -0.8f};

        eng::ImageCodec::Pixels before, after;
        if (!Shoot(before)) return false;
        auto* hub = eng::GameObject::Create("World");
        auto* lightMaps = hub->AddComponent<VQGameManagerLightMap>();
        EXPECT_TRUE(hub->AddComponent<content::CafeLightmapPresets>()->Fill(*lightMaps));
        EXPECT_TRUE(lightMaps->ApplyLightMap(0, cafe->GetComponent<VQLightmapApplier>()));
        EXPECT_TRUE(Shoot(after));

        b0 = Brightness(before, underCounter);
        b1 = Brightness(after, underCounter);
        o1 = Brightness(after, open);
        return true;
    }
#endif

    eng::Camera* camera = nullptr;
    int _shots = 0;
};

TEST_F(CafeLightmapPixelsTest, ApplyingASectionsLightMapChangesTheFloorUnderTheCounter) {
#if CAFE_WINDOWED
    float b0 = 0, b1 = 0, o1 = 0;
    if (!Measure(b0, b1, o1)) GTEST_SKIP() << "no window here";
    ASSERT_GE(b0, 0.f);
    EXPECT_GT(std::abs(b1 - b0), 4.f) << b0 << " -> " << b1;
#else
    GTEST_SKIP() << "built without the window backend";
#endif
}

// The baked light shades the counter's foot: the room's light and the lamps behind the counter
// are cut off there, so the floor reads darker than the open floor.
TEST_F(CafeLightmapPixelsTest, TheCountersFootLiesInTheShadeOfTheBakedLight) {
#if CAFE_WINDOWED
    float b0 = 0, b1 = 0, o1 = 0;
    if (!Measure(b0, b1, o1)) GTEST_SKIP() << "no window here";
    RecordProperty("under_counter", std::to_string(b1));
    RecordProperty("open_floor", std::to_string(o1));
    EXPECT_LT(b1, o1 - 6.f) << "under the counter " << b1 << ", open floor " << o1;
#else
    GTEST_SKIP() << "built without the window backend";
#endif
}

}  // namespace
}  // namespace cafe
