/*
 * Tests when a pooled particle effect goes back to its pool and in what state it comes out again.
 * The fixture registers a template builder, and Take sets the wanted shape, pops an effect and
 * wires it; a test then starts the effect and counts frames until IsObjectPooled() turns true. The
 * tests cover the delay a start chooses, a return asked for while another is pending, a return
 * made by the pool itself, and the reset done on a take.
 */
#include <gtest/gtest.h>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct ParticleAutoDestroyTestTag> {
    // The pool type is written together with the particle system and the auto-destroy time, so a
    // wired effect goes back under the type that Take pops.
    static void Wire(cafe::VQPfEffectParticleAutoDestroy& e, eng::ParticleSystem* ps, float autoDestroy) {
        e._particle = ps;
        e._autoDestroy = autoDestroy;
        e._objectItemType = cafe::VQObjectPoolItemType::VQPfEffectElementSpawned;
    }
};

namespace cafe {
namespace {

using P = VQObjectPoolItemType;
// A 64th of a second is exact in binary, so adding up frames brings in no rounding error of its
// own.
constexpr double kStep = 1.0 / 64.0;

// The template the next take builds: a system of `duration`, looping or not, and `_autoDestroy`.
struct Shape {
    float duration = 1.f;
    bool loop = false;
    float autoDestroy = 0.f;
};
// The builder reads this when the pool calls it, not when it is registered, so Take has to fill it
// in before it pops.
Shape g_shape;

class ParticleAutoDestroyTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(P::VQPfEffectElementSpawned), [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("Effect", parent);
            auto* ps = go->AddComponent<eng::ParticleSystem>();
            ps->main().duration = g_shape.duration;
            ps->main().loop = g_shape.loop;
            ps->emission().rateOverTime = 20;
            auto* e = go->AddComponent<VQPfEffectParticleAutoDestroy>();
            eng::Designer<ParticleAutoDestroyTestTag>::Wire(*e, ps, g_shape.autoDestroy);
            return go;
        });
    }
    // Test builders must not outlive the test: the paths go back to unregistered.
    static void ForgetTemplates() {
        for (P t : {P::VQPfEffectElementSpawned})
            eng::Templates::Register(ObjectPoolItemTypes::PathOf(t), {});
    }
    void TearDown() override {
        // The builder is dropped before the engine fixture is torn down.
        ForgetTemplates();
        EngineTest::TearDown();
    }
    // A reused instance keeps what its template gave it, so the shape is set again on every take.
    VQPfEffectParticleAutoDestroy* Take(Shape shape, eng::Transform* parent = nullptr) {
        g_shape = shape;
        auto* e = hub->ObjectPool()->PopupObject<VQPfEffectParticleAutoDestroy>(P::VQPfEffectElementSpawned, parent);
        // The builder does not run for a reused instance. Without these lines a second Take would
        // keep the duration, loop flag and auto-destroy time of the one before.
        e->Particles()->main().duration = shape.duration;
        e->Particles()->main().loop = shape.loop;
        eng::Designer<ParticleAutoDestroyTestTag>::Wire(*e, e->Particles(), shape.autoDestroy);
        return e;
    }
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
    // Seconds after the call until it is back in the pool; -1 when still out after `limit`.
    static double SecondsToReturn(const VQPfEffectParticleAutoDestroy* e, double limit) {
        // The state is checked after each frame, so the answer is a whole number of steps and can
        // be up to one step later than the exact delay.
        for (int i = 1; i <= int(limit / kStep); ++i) {
            Frame(kStep);
            if (e->IsObjectPooled()) return i * kStep;
        }
        return -1;
    }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(ParticleAutoDestroyTest, AStartedEffectGoesBackItsLifetimePlusAFifthOfASecondLater) {
    // A set auto-destroy time wins over the system's duration, and 0.2 s is added to whichever is
    // used. For 2 s that makes 2.2 s, or 140.8 steps, so the return is seen on frame 141, at about
    // 2.203 s; this is why one step of tolerance is allowed. A loop with no auto-destroy time has
    // no end to wait for.
    struct Case {
        const char* name;
        Shape shape;
        double back;  // seconds; -1 for never
    } cases[] = {
        {"auto-destroy 2 on a 5 s system", {5.f, false, 2.f}, 2.2},
        {"no auto-destroy on a 1.5 s system", {1.5f, false, 0.f}, 1.7},
        {"a loop without auto-destroy", {1.f, true, 0.f}, -1},
        {"a loop with auto-destroy 1", {1.f, true, 1.f}, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQPfEffectParticleAutoDestroy* e = Take(c.shape);
        e->StartEffect();
        EXPECT_TRUE(e->IsPlaying());
        const double back = SecondsToReturn(e, 8);
        if (c.back < 0) {
            EXPECT_EQ(back, -1);
            // The loop is still out after 8 s, so it is handed back here at once and the next case
            // can start with the pool refilled.
            e->DestroySelf(0, 0);
        } else {
            EXPECT_NEAR(back, c.back, kStep + 1e-9);
        }
        EXPECT_TRUE(e->IsObjectPooled());
    }
}

TEST_F(ParticleAutoDestroyTest, ALoopIsReturnedOnlyByItsOwnerAndAPendingReturnStands) {
    VQPfEffectParticleAutoDestroy* loop = Take({1.f, true, 0.f});
    loop->StartEffect();
    Seconds(3);
    EXPECT_FALSE(loop->IsObjectPooled());
    loop->DestroySelf(0.5f, 0);
    EXPECT_NEAR(SecondsToReturn(loop, 2), 0.5, kStep + 1e-9);

    VQPfEffectParticleAutoDestroy* timed = Take({5.f, false, 1.f});
    timed->StartEffect();
    // These 16 frames are part of the 1.2 s, so they are added back below. Had the 3 s request
    // replaced the pending one, the return would come at 3.25 s.
    Seconds(0.25);
    timed->DestroySelf(3, 0);  // the start's return at 1.2 s is pending: this one is dropped
    EXPECT_NEAR(SecondsToReturn(timed, 4) + 0.25, 1.2, kStep + 1e-9);

    VQPfEffectParticleAutoDestroy* hidden = Take({5.f, false, 1.f});
    hidden->gameObject()->SetActive(false);
    hidden->DestroySelf(3, 0);  // not active in the scene: at once
    EXPECT_TRUE(hidden->IsObjectPooled());
}

TEST_F(ParticleAutoDestroyTest, AnInstanceReturnedByAnotherPathSchedulesItsOwnReturnWhenReused) {
    VQPfEffectParticleAutoDestroy* e = Take({5.f, false, 1.f});
    e->StartEffect();
    ASSERT_TRUE(e->IsReturnPending());
    hub->ObjectPool()->ReturnObject(e);  // the pool's own return, not the pending one
    // The pool's return must also clear the pending mark. If it stayed set, the reused effect
    // would drop the return that its next start asks for, as the test above shows for a second
    // request.
    EXPECT_FALSE(e->IsReturnPending());
    VQPfEffectParticleAutoDestroy* again = Take({5.f, false, 1.f});
    ASSERT_EQ(again, e);
    again->StartEffect();
    EXPECT_TRUE(again->IsReturnPending());
    EXPECT_NEAR(SecondsToReturn(again, 3), 1.2, kStep + 1e-9);
}

TEST_F(ParticleAutoDestroyTest, ATakeStopsClearsAndResetsTheObject) {
    // The parent stands away from the origin on purpose. The second take expects a world position
    // of zero, which tells a reset in world space from one relative to the parent.
    auto* point = eng::GameObject::Create("EffectPoint");
    point->transform()->SetPosition({2, 1, 3});
    VQPfEffectParticleAutoDestroy* e = Take({5.f, true, 0.f});
    e->StartEffect();
    // At 20 particles a second, half a second leaves live particles for the next take to clear.
    Seconds(0.5);
    EXPECT_GT(e->Particles()->particleCount(), 0);
    // A changed scale gives the reset something to undo: 3 must come back as 1.
    e->transform()->SetLocalScale(eng::Vector3{3});
    e->DestroySelf(0, 0);
    VQPfEffectParticleAutoDestroy* again = Take({5.f, true, 0.f}, point->transform());
    ASSERT_EQ(again, e);
    EXPECT_FALSE(again->IsPlaying());
    EXPECT_EQ(again->Particles()->particleCount(), 0);
    EXPECT_EQ(again->transform()->position(), (eng::Vector3{0, 0, 0}));
    EXPECT_EQ(again->transform()->localScale(), (eng::Vector3{1, 1, 1}));
    EXPECT_FALSE(again->Particles()->main().playOnAwake);
    // The new position is held back until the next frame, so it is checked once before and once
    // after that frame.
    again->SetParticlePosition({4, 0, 4});
    EXPECT_NE(again->Particles()->transform()->position(), (eng::Vector3{4, 0, 4}));
    Frame(kStep);
    EXPECT_EQ(again->Particles()->transform()->position(), (eng::Vector3{4, 0, 4}));
}

}  // namespace
}  // namespace cafe
