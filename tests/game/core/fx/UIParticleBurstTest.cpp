/*
 * Takes a particle burst from the hub's object pool, starts it and steps 1/64 s frames to see when
 * emission stops and when the object goes back. The template builder puts a particle system on a
 * movable rect and copies g_emitTime into the component, so a test must set that value before the
 * take that builds the object. A started burst emits for that time, cools for one second and
 * returns without particles; with a time of zero it waits for its owner.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct UIParticleBurstTestTag> {
    static void Wire(cafe::VQPfUIEffectUIParticleAutoDestroy& b, eng::ParticleSystem* ps, eng::RectTransform* mover,
                     float emit) {
        b._uiParticle = ps;
        b._moveObject = mover;
        // The seconds of emission, not the full life: the cool-down of one second follows, so 5
        // means a return at 6 s.
        b._autoDestroyTime = emit;
        b._objectItemType = cafe::VQObjectPoolItemType::VQPfUIEffectConfetti;
    }
};

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
constexpr double kStep = 1.0 / 64.0;
// The builder captures nothing and reads this value each time it runs. Changing it affects objects
// built later, not those already made.
float g_emitTime = 5.f;

class UIParticleBurstTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfUIEffectConfetti), [](eng::Transform* parent) {
            eng::Canvas* canvas = eng::UIFactory::CreateCanvas("Burst", parent);
            auto* mover = eng::UIFactory::CreateRect("Emitter", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {10, 10});
            auto* ps = mover->gameObject()->AddComponent<eng::ParticleSystem>();
            // Keeps the system still until StartEffect, so that only the start begins the
            // emission.
            ps->main().playOnAwake = false;
            auto* b = canvas->gameObject()->AddComponent<VQPfUIEffectUIParticleAutoDestroy>();
            eng::Designer<UIParticleBurstTestTag>::Wire(*b, ps, mover, g_emitTime);
            return canvas->gameObject();
        });
    }
    // Test builders must not outlive the test: the paths go back to unregistered.
    static void ForgetTemplates() {
        for (P t : {P::VQPfUIEffectConfetti})
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(t), {});
    }
    void TearDown() override {
        ForgetTemplates();
        EngineTest::TearDown();
    }
    VQPfUIEffectUIParticleAutoDestroy* Take() {
        return hub->ObjectPool()->PopupObject<VQPfUIEffectUIParticleAutoDestroy>(P::VQPfUIEffectConfetti, nullptr);
    }
    // Rounds to whole frames: 0.9 s is 57.6 frames and runs as 58, and 0.2 s is 12.8 and runs as
    // 13.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(UIParticleBurstTest, ABurstEmitsFiveSecondsCoolsOneAndIsBackAtSix) {
    VQPfUIEffectUIParticleAutoDestroy* b = Take();
    b->SetPositionInCVUI({640, 360, 0});
    eng::Transform* emitter = b->Particles()->transform();
    EXPECT_EQ(emitter->position(), (eng::Vector3{640, 360, 0})) << "placed in the same frame";
    b->StartEffect();
    Frame(kStep);
    EXPECT_EQ(emitter->position(), (eng::Vector3{640, 360, 0})) << "and again at its end";
    EXPECT_TRUE(b->Particles()->emission().enabled);
    // 321 frames with the one above, about 5.02 s: emission has just stopped, but the burst is
    // still out.
    Seconds(5.0);
    EXPECT_FALSE(b->Particles()->emission().enabled);
    EXPECT_FALSE(b->IsObjectPooled());
    // 379 frames, about 5.92 s, just before the cool-down ends.
    Seconds(0.9);
    EXPECT_FALSE(b->IsObjectPooled());
    // 392 frames, exactly 6.125 s, past the end at 6 s.
    Seconds(0.2);
    EXPECT_TRUE(b->IsObjectPooled());
    EXPECT_FALSE(b->Particles()->isPlaying());
    // No particles are left over for the next taker to see.
    EXPECT_EQ(b->Particles()->particleCount(), 0);
}

TEST_F(UIParticleBurstTest, EachStartAddsAnEndAndTheFirstToFinishReturnsIt) {
    VQPfUIEffectUIParticleAutoDestroy* b = Take();
    b->StartEffect();
    Seconds(2);
    // The second start at 2 s brings its own end at 8 s and does not push back the first.
    b->StartEffect();
    Seconds(4.125);  // the first end falls at 6 s
    EXPECT_TRUE(b->IsObjectPooled());
}

TEST_F(UIParticleBurstTest, WithoutAnEmitTimeItEmitsUntilItsOwnerReturnsIt) {
    // Must come before the take, because the builder copies the value then. It goes back to 5
    // right after, so that later tests get the usual time.
    g_emitTime = 0;
    VQPfUIEffectUIParticleAutoDestroy* b = Take();
    g_emitTime = 5;
    b->StartEffect();
    // More than three times the life of a normal burst, so an end counted from a zero time would
    // have shown up.
    Seconds(20);
    EXPECT_FALSE(b->IsObjectPooled());
    EXPECT_TRUE(b->Particles()->emission().enabled);
    // The two arguments don't delay the return: the object is back in the pool as soon as the call
    // ends.
    b->DestroySelf(9, 9);
    EXPECT_TRUE(b->IsObjectPooled());
}

}  // namespace
}  // namespace cafe
