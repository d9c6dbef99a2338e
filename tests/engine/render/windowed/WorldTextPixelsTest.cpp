#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldText.h"
#include "engine/render/windowed/WindowedApp.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

// Where the pixels of one colour lie in a shot: their count and mean position (x right, y down).
struct Blob {
    int count = 0;
    float x = 0, y = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

// A label drawn in a real window, read back by its pixels: each character in a colour of its own.
class WorldTextPixelsTest : public test::EngineTest {
protected:
    // Renders the scene built so far into a PNG and decodes it; false when there is no window here.
    bool Shoot(ImageCodec::Pixels& out) {
        const std::filesystem::path shot =
            std::filesystem::path(::testing::TempDir()) / ("world_text_" + std::to_string(++_shots) + ".png");
        std::filesystem::remove(shot);
        WindowedOptions options;
        options.frames = 3;
        options.screenshotPath = shot.string();
        options.audio = false;
        const int rc = RunWindowed(options);
        if (rc == 2) return false;
        EXPECT_EQ(rc, 0);
        std::ifstream in(shot, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(ImageCodec::Decode(bytes, false, out));
        return true;
    }

    static Blob Find(const ImageCodec::Pixels& px, bool (*match)(const uint8_t*)) {
        Blob b;
        for (int y = 0; y < px.height; ++y) {
            for (int x = 0; x < px.width; ++x) {
                if (!match(&px.rgba[size_t(y * px.width + x) * 4])) continue;
                ++b.count;
                b.x += float(x), b.y += float(y);
                b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
            }
        }
        if (b.count) b.x /= float(b.count), b.y /= float(b.count);
        return b;
    }

    // A camera at `eye` looking at the origin, on a dark backdrop without fog.
    static void Camera(Vector3 eye) {
        RenderSettings::SetFog(false);
        RenderSettings::SetSkybox(nullptr);
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(eye);
        go->transform()->LookAt(Vector3{0, 0, 0});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor({0.05f, 0.05f, 0.08f, 1});
    }

    static WorldText* Label(const std::string& text, float yaw) {
        auto* go = GameObject::Create("Label");
        go->transform()->SetEulerAngles({0, yaw, 0});
        auto* t = go->AddComponent<WorldText>();
        t->SetText(text);
        t->SetFontSize(64.f);
        t->SetCharacterSize(0.006f);
        return t;
    }

    int _shots = 0;
};

bool Red(const uint8_t* p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; }
bool Green(const uint8_t* p) { return p[1] > 150 && p[0] < 90 && p[2] < 90; }

TEST_F(WorldTextPixelsTest, ALabelReadFromItsFrontShowsItsGlyphsLeftToRightAndUpright) {
#if CAFE_WINDOWED
    // A label is read from its -z side; a label turned round is read from +z. Either way the
    // reader sees the first glyph on the left and the first line on top.
    struct Case {
        float yaw;
        Vector3 eye;
    };
    for (const Case& c : {Case{0.f, {0, 0, -2.5f}}, Case{180.f, {0, 0, 2.5f}}, Case{90.f, {-2.5f, 0, 0}}}) {
        SCOPED_TRACE(c.yaw);
        Engine::Reset();
        Camera(c.eye);
        // "L" then "F" on the first line, a bar of "-" under them on the second.
        Label("<#ff0000>L</color><#00ff00>F</color>\n<#00ff00>-</color>", c.yaw);
        ImageCodec::Pixels px;
        if (!Shoot(px)) GTEST_SKIP() << "no window here";
        ASSERT_GT(px.width, 0);

        const Blob red = Find(px, Red);
        const Blob green = Find(px, Green);
        ASSERT_GT(red.count, 40);
        ASSERT_GT(green.count, 40);
        // Glyph order: the red "L" left of the green "F".
        EXPECT_LT(red.maxX, green.maxX);
        EXPECT_LT(red.x, green.minX + (green.maxX - green.minX) * 0.5f);
        // The "L" stands upright and unmirrored: its foot runs right at the bottom, its stem is
        // on the left, so its ink leans to the lower left of its box.
        EXPECT_LT(red.x, (red.minX + red.maxX) * 0.5f);
        EXPECT_GT(red.y, (red.minY + red.maxY) * 0.5f);
        // The second line (green bar) lies below the first: green ink reaches lower than red.
        EXPECT_GT(green.maxY, red.maxY);
    }
#else
    GTEST_SKIP() << "built without the window backend";
#endif
}

}  // namespace
}  // namespace eng
