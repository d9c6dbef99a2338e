// The upgrade burst on its template: placed at once and again at the frame's end, it sparks,
// cools down and goes back to the pool on game time.
#include <gtest/gtest.h>

#include "OrderAppFixture.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

namespace cafe::test {
namespace {

class UpgradeBurst : public OrderAppTest {};

TEST_F(UpgradeBurst, SparksThenReturnsAfterEmissionAndCoolDownAndWaitsWhileTimeStands) {
    auto* burst = services->ObjectPool()->PopupObject<VQPfUIEffectUIParticleAutoDestroy>(
        VQObjectPoolItemType::VQPfUIEffectUpgraded, nullptr);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->Particles(), nullptr);
    const float life = burst->AutoDestroyTime() + burst->DestroyCoolTime();
    burst->SetPositionInCVUI({300, 200, 0});
    EXPECT_FLOAT_EQ(burst->Particles()->transform()->position().x, 300);
    burst->StartEffect();
    Frames(3);
    EXPECT_GT(burst->Particles()->particleCount(), 0);
    EXPECT_FLOAT_EQ(burst->Particles()->transform()->position().x, 300);

    eng::Time::SetTimeScale(0);
    Frames(int(life * 60) + 10);
    EXPECT_FALSE(burst->IsObjectPooled()) << "pooled effects hold still while time stands";
    eng::Time::SetTimeScale(1);
    Frames(int(life * 60) + 10);
    EXPECT_TRUE(burst->IsObjectPooled());
    EXPECT_EQ(burst->Particles()->particleCount(), 0) << "cleared in the pool";
}

}  // namespace
}  // namespace cafe::test
