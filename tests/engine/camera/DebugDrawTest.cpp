#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

// Draws a one-frame line and box every frame, and a lasting line when told to; notes how many
// shapes it found waiting before it drew.
class Scribbler : public Component {
public:
    void Update() override {
        *most = std::max(*most, DebugDraw::lines().size() + DebugDraw::boxes().size());
        DebugDraw::DrawLine(Vector3{0}, Vector3{1});
        DebugDraw::DrawBox(Vector3{0}, Vector3{0.5f});
        if (lasting > 0.f) {
            DebugDraw::DrawLine(Vector3{0}, Vector3{0, 1, 0}, Color::White(), lasting);
            lasting = 0.f;
        }
    }
    size_t* most = nullptr;  // the test's: the run ends by destroying every object
    float lasting = 0.f;
};

class DebugDrawFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DebugDraw::SetEnabled(true);
        scribbler = GameObject::Create("Scribbler")->AddComponent<Scribbler>();
        scribbler->most = &most;
    }
    void TearDown() override {
        DebugDraw::Clear();
        EngineTest::TearDown();
    }
    Scribbler* scribbler = nullptr;
    size_t most = 0;
};

TEST_F(DebugDrawFrameTest, HeadlessFramesKeepOnlyTheLastFramesShapes) {
    HeadlessBackend headless;
    EXPECT_EQ(FrameDriver::Run(headless, 1000), 1000);
    EXPECT_EQ(most, 0u);  // the frame start dropped the previous frame's shapes
    EXPECT_LE(DebugDraw::lines().size(), 1u);
    EXPECT_LE(DebugDraw::boxes().size(), 1u);
}

TEST_F(DebugDrawFrameTest, ShapesLastTheirDurationWhetherOrNotARendererAlsoEndsTheFrame) {
    for (bool renderer : {false, true}) {
        SCOPED_TRACE(renderer ? "with a renderer" : "headless");
        scribbler->lasting = 0.5f;
        int frames = 0;
        for (int i = 0; i < 120; ++i) {
            Frame();
            if (renderer) DebugDraw::EndFrame(1.f / 60.f);  // as a windowed renderer does after drawing
            // What a renderer would draw this frame: the one-frame line and perhaps the lasting one.
            if (DebugDraw::lines().size() + (renderer ? 1u : 0u) > 1u) ++frames;
        }
        EXPECT_NEAR(frames, 30, 1);
        EXPECT_LE(DebugDraw::lines().size(), 1u);
    }
}

TEST_F(DebugDrawFrameTest, DisabledDrawingCollectsNothing) {
    DebugDraw::SetEnabled(false);
    Frames(10);
    EXPECT_TRUE(DebugDraw::lines().empty());
    EXPECT_TRUE(DebugDraw::boxes().empty());
    DebugDraw::SetEnabled(true);
    Frame();
    EXPECT_EQ(DebugDraw::lines().size(), 1u);
}

}  // namespace
}  // namespace eng::test
