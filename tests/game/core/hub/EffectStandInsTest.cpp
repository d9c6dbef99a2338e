/*
 * Checks how a particle effect that was built by hand returns itself to the object pool. The
 * fixture builds a hub over a temporary archive folder, makes effects and stamps them with a pool
 * type; the test then calls DestroySelf and watches the object's active flag and the idle count
 * for that type. The returns add up in one pool, so the expected counts run 1, 2, 3 and depend on
 * the order of the steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestHub.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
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
        // The effect is not popped from the pool, so its type is set here to the one that Idle()
        // counts.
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
    // The 0.5 s return fell between frames 25 and 35, so this wait carries the total past 2 s,
    // when the dropped call would have come due.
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

}  // namespace
}  // namespace cafe
