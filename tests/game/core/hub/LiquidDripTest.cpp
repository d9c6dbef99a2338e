/*
 * Drives a liquid stream through its fill, steady and drain phases at a fixed frame step and reads
 * the result back from the stream's own material copy. A start shows the stream object and moves
 * two shader values towards their flowing level; a stop moves them on to the drained level and
 * then hides the object. The tests also cover a stop in mid-fill, a frame longer than a phase, the
 * stream's direction under a tilted parent, and a stream that was given no material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLog.h"
#include "engine/render/Shader.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "support/EngineFixture.h"

template <>
struct eng::Designer<struct LiquidDripTestTag> {
    static void Set(cafe::VQPfEffectLiquidDrip& d, eng::Transform* pivot, eng::Renderer* r, eng::Material* m,
                    bool lookAtFloor) {
        d._pivot = pivot;
        d._rendererLiquid = r;
        d._liquidMaterial = m;
        d._useLookingAtFloor = lookAtFloor;
    }
};

namespace cafe {
namespace {

constexpr double kStep = 1.0 / 40.0;  // 0.2 s is eight frames

class LiquidDripTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shared material gets a brown colour, not red, so the last test can tell a recoloured
        // copy from an untouched one.
        shared = eng::Material::Create(VQPfEffectLiquidDrip::kShaderName, "Espresso");
        shared->SetColor(VQPfEffectLiquidDrip::kLiquidColorProperty, {0.3f, 0.17f, 0.09f, 1});
    }
    // The machine part holding the stream, tilted about x; the stream object hangs below it.
    VQPfEffectLiquidDrip* Make(bool withMaterial = true, bool lookAtFloor = true, float tilt = 0) {
        // The pivot, renderer and material are wired while the scope is still open. By the time
        // Make returns, the first test expects the material copy to exist, the renderer to use it
        // and the stream to be hidden.
        eng::BuildScope scope;
        auto* part = eng::GameObject::Create("Spout");
        part->transform()->SetLocalEulerAngles({tilt, 0, 0});
        auto* pivot = eng::GameObject::Create("Stream", part->transform());
        auto* renderer = pivot->AddComponent<eng::MeshRenderer>();
        auto* drip = part->AddComponent<VQPfEffectLiquidDrip>();
        eng::Designer<LiquidDripTestTag>::Set(*drip, pivot->transform(), renderer, withMaterial ? shared : nullptr,
                                              lookAtFloor);
        return drip;
    }
    // State and Flow read the copy, not the shared material, so they need a stream made with a
    // material; without one CopiedMaterial() is null.
    static float State(VQPfEffectLiquidDrip* d) { return d->CopiedMaterial()->GetFloat("_LiquidState"); }
    static float Flow(VQPfEffectLiquidDrip* d) { return d->CopiedMaterial()->GetFloat("_FlowAmount"); }
    // Looks at the stream object's own flag; the part that holds it stays out of the question.
    static bool Shown(VQPfEffectLiquidDrip* d) { return d->Pivot()->gameObject()->activeSelf(); }
    eng::Material* shared = nullptr;
};

TEST_F(LiquidDripTest, APourFillsInTwoTenthsOfASecondAndDrainsThenHides) {
    VQPfEffectLiquidDrip* d = Make();
    ASSERT_NE(d->CopiedMaterial(), nullptr);
    EXPECT_NE(d->CopiedMaterial(), shared);
    EXPECT_EQ(d->Pivot()->GetComponent<eng::MeshRenderer>()->sharedMaterial(), d->CopiedMaterial());
    EXPECT_FALSE(Shown(d));
    EXPECT_FLOAT_EQ(State(d), 0.f);
    EXPECT_FLOAT_EQ(Flow(d), 0.001f);

    struct Row {
        int frames;  // after the call
        float state, flow;
        bool dripping, shown, phase;
    };
    d->StartLiquidFlow();
    EXPECT_TRUE(d->IsDripping());
    // The fill takes the state from 0 to 0.5 and the flow from 0.001 to 0.99 in eight frames.
    // Halfway, at frame 4, that gives 0.25 and 0.001 + 0.5 * 0.989 = 0.4955. The last row waits 20
    // more frames to show that both values hold and no phase restarts.
    const Row fill[] = {{4, 0.25f, 0.4955f, true, true, true}, {4, 0.5f, 0.99f, true, true, false},
                        {20, 0.5f, 0.99f, true, true, false}};
    for (const Row& r : fill) {
        Frames(r.frames, kStep);
        EXPECT_NEAR(State(d), r.state, 1e-5f);
        EXPECT_NEAR(Flow(d), r.flow, 1e-5f);
        EXPECT_EQ(d->IsDripping(), r.dripping);
        EXPECT_EQ(Shown(d), r.shown);
        EXPECT_EQ(d->IsPhaseRunning(), r.phase);
    }
    d->StopLiquidFlow();
    EXPECT_FALSE(d->IsDripping());
    // The drain carries the state on from 0.5 to 1 while the flow falls back to 0.001, so frame 4
    // gives 0.75 and 0.4955. The stream must stay visible until the phase ends, although
    // IsDripping() is already false.
    const Row drain[] = {{4, 0.75f, 0.4955f, false, true, true}, {4, 1.f, 0.001f, false, false, false}};
    for (const Row& r : drain) {
        Frames(r.frames, kStep);
        EXPECT_NEAR(State(d), r.state, 1e-5f);
        EXPECT_NEAR(Flow(d), r.flow, 1e-5f);
        EXPECT_EQ(Shown(d), r.shown);
        EXPECT_EQ(d->IsPhaseRunning(), r.phase);
    }
    // A second start does not restart a flowing stream for a caller that checks first.
    d->StartLiquidFlow();
    // Ten frames are 0.25 s, past the 0.2 s fill, so a phase still running at the check below
    // could only come from a restart.
    Frames(10, kStep);
    EXPECT_TRUE(d->IsDripping());
    if (!d->IsDripping()) d->StartLiquidFlow();
    EXPECT_FALSE(d->IsPhaseRunning());

    // Clean-up puts both shader values back to what a newly made stream has, 0 and 0.001, without
    // waiting for a frame.
    d->Cleanup();
    EXPECT_EQ(d->DripStatus(), VQPfEffectLiquidDrip::_VQEffectStatus::None);
    EXPECT_FLOAT_EQ(State(d), 0.f);
    EXPECT_FLOAT_EQ(Flow(d), 0.001f);
    EXPECT_TRUE(Shown(d)) << "clean-up leaves the stream's visibility alone";
}

TEST_F(LiquidDripTest, AStopDuringTheFillDrainsFromTheStartAndALongFrameEndsAPhaseAtOnce) {
    VQPfEffectLiquidDrip* d = Make();
    d->StartLiquidFlow();
    Frames(2, kStep);
    // After two frames the fill has reached a quarter of its way, a state of 0.125. The drain does
    // not go on from there: it starts at 0.5 and 0.99. One frame is 0.025 / 0.2 = 0.125 of the
    // phase, so the state becomes 0.5625 and the flow about 0.8664.
    d->StopLiquidFlow();
    Frame(kStep);
    EXPECT_NEAR(State(d), 0.5f + 0.125f * 0.5f, 1e-5f);
    EXPECT_NEAR(Flow(d), 0.99f - 0.125f * 0.989f, 1e-5f);

    VQPfEffectLiquidDrip* e = Make();
    e->StartLiquidFlow();
    // A 0.5 s frame is longer than the 0.2 s phase. The values must stop at the end of the phase
    // and not overshoot it.
    Frame(0.5);
    EXPECT_FLOAT_EQ(State(e), 0.5f);
    EXPECT_FLOAT_EQ(Flow(e), 0.99f);
    EXPECT_FALSE(e->IsPhaseRunning());
    e->StopLiquidFlow();
    Frame(0.5);
    EXPECT_FLOAT_EQ(State(e), 1.f);
    EXPECT_FALSE(Shown(e));

    // Never started: a stop still drains and hides the hidden stream.
    VQPfEffectLiquidDrip* never = Make();
    never->StopLiquidFlow();
    // The drain has the same fixed starting point without a pour before it, so four frames again
    // give a state of 0.75.
    Frames(4, kStep);
    EXPECT_NEAR(State(never), 0.75f, 1e-5f);
    Frames(4, kStep);
    EXPECT_FALSE(Shown(never));
}

TEST_F(LiquidDripTest, TheStreamKeepsPointingDownWhileItsPartTilts) {
    struct Case {
        bool lookAtFloor;
        float tilt;
        float streamUpY;  // world up of the stream object
    };
    // With the floor option the stream's up axis turns back to world up, a y of 1, whatever the
    // tilt. Without it the stream follows its part, so a 30 degree tilt leaves cos 30 = 0.866 both
    // before and after the start.
    const Case cases[] = {{true, 30, 1}, {true, -45, 1}, {false, 30, 0.8660254f}};
    for (const Case& c : cases) {
        VQPfEffectLiquidDrip* d = Make(true, c.lookAtFloor, c.tilt);
        Frame(kStep);
        EXPECT_NEAR(d->Pivot()->up().y, std::cos(c.tilt * std::numbers::pi_v<float> / 180), 1e-4f)
            << "untouched before the first flow";
        d->StartLiquidFlow();
        Frame(kStep);
        EXPECT_NEAR(d->Pivot()->up().y, c.streamUpY, 1e-4f) << "tilt " << c.tilt;
    }
}

TEST_F(LiquidDripTest, WithoutAMaterialNothingIsWrittenButTheStreamStillShowsAndHides) {
    // The render log is shared state: it is cleared so that earlier writes do not count, and
    // recording is switched off again at the end. The two zero counts are read before any stream
    // with a material is made.
    eng::RenderLog::SetRecording(true);
    eng::RenderLog::Clear();
    VQPfEffectLiquidDrip* d = Make(false);
    d->StartLiquidFlow();
    EXPECT_TRUE(Shown(d));
    EXPECT_TRUE(d->IsDripping());
    Frames(10, kStep);
    d->SetLiquidDripColor(eng::Color::Red());
    d->StopLiquidFlow();
    Frames(10, kStep);
    EXPECT_FALSE(Shown(d));
    EXPECT_EQ(d->CopiedMaterial(), nullptr);
    EXPECT_EQ(eng::RenderLog::Count(eng::RenderLog::Kind::PropertySet, "_LiquidState"), 0u);
    EXPECT_EQ(eng::RenderLog::Count(eng::RenderLog::Kind::PropertySet, "_FlowAmount"), 0u);

    // With one, the colour goes to this stream's copy only, and the copy dies with the stream.
    VQPfEffectLiquidDrip* a = Make();
    VQPfEffectLiquidDrip* b = Make();
    a->SetLiquidDripColor(eng::Color::Red());
    EXPECT_EQ(a->CopiedMaterial()->GetColor("_LiquidColor"), eng::Color::Red());
    EXPECT_NE(b->CopiedMaterial()->GetColor("_LiquidColor"), eng::Color::Red());
    EXPECT_NE(shared->GetColor("_LiquidColor"), eng::Color::Red());
    // The reference does not keep the copy alive; it turns false once the copy is destroyed, which
    // a raw pointer could not show.
    eng::Ref<eng::Material> copy = a->CopiedMaterial();
    eng::Object::Destroy(a->gameObject());
    Frame(kStep);
    EXPECT_FALSE(copy);
    eng::RenderLog::SetRecording(false);
}

}  // namespace
}  // namespace cafe
