/*
 * Drives four particle components through an engine stepped by hand and checks when they play,
 * stop and give their object back. The bullet-hit and screen-burst tests build inside a
 * BuildScope, where the Designer specialisation fills in the particle system and the auto-destroy
 * time, then hold an eng::Ref whose Get() turns null once the object is destroyed. The vehicle
 * test needs no wiring: two effects share one particle system on the same object, so what one
 * starts the other can clear or stop.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/effects/particles/VQPfEffectBulletHit.h"
#include "game/effects/particles/VQPfEffectVehicleExhaust.h"
#include "game/effects/particles/VQPfEffectVehicleHit.h"
#include "game/effects/particles/VQPfUIEffectParticleAutoDestroy.h"
#include "support/EngineFixture.h"

template <>
struct eng::Designer<struct ParticleRelativesTestTag> {
    static void Hit(cafe::VQPfEffectBulletHit& h, eng::ParticleSystem* ps, float autoDestroy) {
        h._particle = ps;
        h._autoDestroy = autoDestroy;
    }
    static void UI(cafe::VQPfUIEffectParticleAutoDestroy& u, eng::ParticleSystem* ui, float autoDestroy) {
        u._uiParticle = ui;
        u._autoDestroy = autoDestroy;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<ParticleRelativesTestTag>;
constexpr double kStep = 1.0 / 64.0;

class ParticleRelativesTest : public eng::test::EngineTest {
protected:
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.25 s gives 16 frames. The
    // step is a power of two, so summing it brings no rounding drift.
    static void Seconds(double s) { Frames(int(s / kStep + 0.5), kStep); }
};

// Without a hub a return destroys the object; that is what these count.
TEST_F(ParticleRelativesTest, TheHitBurstSchedulesAReturnOnEveryStartAndReturnsAtOnceWhenAsked) {
    eng::Ref<eng::GameObject> go;
    {
        eng::BuildScope scope;
        go = eng::GameObject::Create("Hit");
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        // With the auto-destroy time at 0 the wait comes from this duration plus 0.2 s: the object
        // is still there after 64 frames and gone after 80.
        ps->main().duration = 1.f;
        ps->main().loop = false;
        D::Hit(*go->AddComponent<VQPfEffectBulletHit>(), ps, 0);
    }
    auto* hit = go->GetComponent<VQPfEffectBulletHit>();
    EXPECT_FALSE(hit->Particles()->main().playOnAwake);
    hit->StartEffect();
    Seconds(1.0);
    EXPECT_TRUE(go.Get());
    Seconds(0.25);
    EXPECT_FALSE(go.Get()) << "back 1.2 s after the start";

    eng::Ref<eng::GameObject> other;
    {
        eng::BuildScope scope;
        other = eng::GameObject::Create("Hit2");
        D::Hit(*other->AddComponent<VQPfEffectBulletHit>(), other->AddComponent<eng::ParticleSystem>(), 5);
    }
    // Neither the 5 s set on the component nor the 4 passed here holds it back; one frame is
    // enough.
    other->GetComponent<VQPfEffectBulletHit>()->DestroySelf(4, 0);
    Frame(kStep);
    EXPECT_FALSE(other.Get()) << "at once whatever the delay";
}

TEST_F(ParticleRelativesTest, TheScreenFormStartsItsUISystemAndReturnsAfterItsTimeWithoutMargin) {
    eng::Ref<eng::GameObject> root;
    eng::ParticleSystem* ui = nullptr;
    {
        eng::BuildScope scope;
        eng::Canvas* canvas = eng::UIFactory::CreateCanvas("UIBurst");
        root = canvas->gameObject();
        auto* rect = eng::UIFactory::CreateRect("Particles", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                                {10, 10});
        ui = rect->gameObject()->AddComponent<eng::ParticleSystem>();
        D::UI(*root->AddComponent<VQPfUIEffectParticleAutoDestroy>(), ui, 1);
    }
    auto* fx = root->GetComponent<VQPfUIEffectParticleAutoDestroy>();
    ASSERT_NE(fx->ParticleRect(), nullptr);
    EXPECT_EQ(fx->ParticleRect()->gameObject(), ui->gameObject());
    fx->SetPositionInCVUI({300, 200, 0});
    EXPECT_EQ(ui->transform()->position(), (eng::Vector3{300, 200, 0}));
    fx->StartEffect();
    EXPECT_TRUE(ui->isPlaying());
    EXPECT_TRUE(ui->emission().enabled);
    // Stopping cuts the emission but leaves the scheduled return alone, so the object still goes
    // at about 1 s.
    fx->StopEffect(false);
    EXPECT_FALSE(ui->emission().enabled);
    // 63 frames, then 2 more: the return has to fall in frame 64 or 65, which rules out the 0.2 s
    // margin of the hit burst.
    Seconds(1.0 - kStep);
    EXPECT_TRUE(root.Get());
    Seconds(2 * kStep);
    EXPECT_FALSE(root.Get());
}

TEST_F(ParticleRelativesTest, VehicleEffectsPlayOnRequestAndCanClearTheLastPlayFirst) {
    auto* go = eng::GameObject::Create("Car");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->main().loop = true;
    ps->emission().rateOverTime = 50;
    auto* exhaust = go->AddComponent<VQPfEffectVehicleExhaust>();
    auto* crash = go->AddComponent<VQPfEffectVehicleHit>();
    Frame(kStep);
    EXPECT_FALSE(ps->isPlaying()) << "play-on-awake is switched off";
    exhaust->StartEffect(false);
    // At 50 particles a second, half a second emits about 25, so there is something for the next
    // start to clear.
    Seconds(0.5);
    EXPECT_TRUE(exhaust->IsPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    crash->StartEffect(true);
    // Read before another frame runs, so the restarted system has had no time to emit again.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(crash->IsPlaying());
    exhaust->StopEffect(true);
    EXPECT_FALSE(exhaust->IsPlaying());
}

}  // namespace
}  // namespace cafe
