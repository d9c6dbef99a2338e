// The level-up confetti on its template: it rains once over the dialogs, on unscaled time so it
// falls while the level-up screen holds the game still, and goes back to the pool afterwards.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "content/ui/dialogs/DialogKit.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

namespace cafe::test {
namespace {

class Confetti : public ScreenTest {};

TEST_F(Confetti, RainsOnceAboveTheDialogsWhileTimeStandsThenGoesBackToThePool) {
    auto* confetti = Pop<VQPfUIEffectUIParticleAutoDestroy>(VQObjectPoolItemType::VQPfUIEffectConfetti2);
    ASSERT_NE(confetti, nullptr);
    eng::ParticleSystem* particles = confetti->Particles();
    ASSERT_NE(particles, nullptr);
    auto* canvas = confetti->gameObject()->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder(), content::kDialogCanvasOrder);
    EXPECT_FALSE(particles->main().loop);
    EXPECT_EQ(particles->particleCount(), 0) << "nothing falls before the screen asks";

    eng::Time::SetTimeScale(0);
    confetti->StartEffect();
    Frames(20);
    EXPECT_GT(particles->particleCount(), 0) << "the bits fall on unscaled time";
    eng::Time::SetTimeScale(1);

    Frames(int((confetti->AutoDestroyTime() + confetti->DestroyCoolTime()) * 60) + 10);
    EXPECT_TRUE(confetti->IsObjectPooled());
    EXPECT_EQ(particles->particleCount(), 0);
}

}  // namespace
}  // namespace cafe::test
