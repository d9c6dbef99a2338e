#include <gtest/gtest.h>

#include <memory>

#include "TestHub.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hub/ObstacleRotationByOffset.h"
#include "game/core/hub/VQPfEffectLiquidDrip.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

template <>
struct eng::Designer<struct EffectStandInTag> {
    static void Stamp(cafe::VQObjectPoolItemBase& item, cafe::VQObjectPoolItemType type) {
        item._objectItemType = type;
    }
};

namespace cafe {
namespace {

class EffectStandInsTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        hub = test::BuildTestHub();
    }
    VQPfEffectParticleAutoDestroy* MakeSteam() {
        auto* go = eng::GameObject::Create("Steam");
        go->AddComponent<eng::ParticleSystem>();
        auto* fx = go->AddComponent<VQPfEffectParticleAutoDestroy>();
        eng::Designer<EffectStandInTag>::Stamp(*fx, VQObjectPoolItemType::VQPfEffectSteamMilk);
        return fx;
    }
    size_t Idle() const { return hub->ObjectPool()->IdleCount(VQObjectPoolItemType::VQPfEffectSteamMilk); }
    test::TempDir dir;
    Managers* hub = nullptr;
};

TEST_F(EffectStandInsTest, AParticleEffectGoesBackToThePoolAfterItsDelayAndOnlyOnce) {
    VQPfEffectParticleAutoDestroy* fx = MakeSteam();
    fx->StartEffect();
    EXPECT_TRUE(fx->Particles()->isPlaying());
    fx->DestroySelf(0.5f, 0);
    fx->DestroySelf(2.0f, 0);  // a second delayed return while one is pending changes nothing
    Frames(25);
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    Frames(10);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_EQ(Idle(), 1u);
    EXPECT_FALSE(fx->IsReturnPending());
    Frames(120);
    EXPECT_EQ(Idle(), 1u);

    VQPfEffectParticleAutoDestroy* now = MakeSteam();
    now->DestroySelf(0, 0);
    EXPECT_EQ(Idle(), 2u);
    VQPfEffectParticleAutoDestroy* hidden = MakeSteam();
    hidden->gameObject()->SetActive(false);
    hidden->DestroySelf(3.f, 0);  // inactive: at once
    EXPECT_EQ(Idle(), 3u);
}

TEST_F(EffectStandInsTest, AStreamGrowsOnStartFallsOnStopThenHidesAndColoursOnlyItsOwnMaterial) {
    eng::Material* shared = eng::Material::Create("Cafe/LiquidStream", "Shared stream");
    auto make = [&] {
        auto* go = eng::GameObject::Create("Stream");
        go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(shared);
        return go->AddComponent<VQPfEffectLiquidDrip>();
    };
    VQPfEffectLiquidDrip* a = make();
    VQPfEffectLiquidDrip* b = make();
    auto* renderer = a->GetComponent<eng::MeshRenderer>();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_NE(renderer->sharedMaterial(), shared);
    a->SetLiquidDripColor({1, 0, 0, 1});
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_LiquidColor"), eng::Color(1, 0, 0, 1));
    EXPECT_NE(b->GetComponent<eng::MeshRenderer>()->sharedMaterial()->GetColor("_LiquidColor"),
              eng::Color(1, 0, 0, 1));

    a->StartLiquidFlow();
    EXPECT_TRUE(a->IsDripping());
    EXPECT_TRUE(renderer->enabled());
    Frames(30);
    EXPECT_FLOAT_EQ(a->LiquidState(), 0.5f);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_LiquidState"), 0.5f);
    a->StopLiquidFlow();
    EXPECT_FALSE(a->IsDripping());
    Frames(5);
    EXPECT_GT(a->LiquidState(), 0.5f);
    EXPECT_TRUE(renderer->enabled());
    Frames(30);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(EffectStandInsTest, TheBladeTurnsThroughItsKeysOnlyWhileStarted) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->SetCurve(eng::AnimatedProperty::EulerY, eng::AnimationCurve::Linear(0, 0, 1, 360));
    clip->loop = true;
    auto* go = eng::GameObject::Create("Blade");
    go->SetActive(false);
    go->AddComponent<eng::ClipPlayer>()->SetClip(clip);
    auto* blade = go->AddComponent<ObstacleRotationByOffset>();
    go->SetActive(true);
    Frames(10);
    EXPECT_FALSE(blade->IsRotating());
    EXPECT_EQ(go->transform()->localEulerAngles().y, 0.f);
    blade->StartRotation();
    Frames(15);
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 90.f, 7.f);
    blade->StopRotation();
    const float stopped = go->transform()->localEulerAngles().y;
    Frames(15);
    EXPECT_EQ(go->transform()->localEulerAngles().y, stopped);
}

}  // namespace
}  // namespace cafe
