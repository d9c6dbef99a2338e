/*
 * Builds effect templates by pool type and checks the settings that decide how an effect gets back
 * to the pool. The fixture registers the effects content and three machine effects first, because
 * Build can only instantiate what has a template at its path. The first test then divides the
 * world effects into those that end on their own timer and those that run until a lever stops
 * them, and the second covers the toast, the count and the screen confetti.
 */
#include <gtest/gtest.h>

#include "content/effects/EffectsContent.h"
#include "content/world/machines/MachineContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/effects/messages/VQPfUIEffectToastMessage.h"
#include "game/effects/texts/VQPfUIEffectTextCount.h"
#include "support/EngineFixture.h"

namespace cafe::content {
namespace {

using P = VQObjectPoolItemType;

class EffectTemplatesTest : public eng::test::EngineTest {
protected:
    // The base set-up has to come first, as it prepares the engine. The three machine templates
    // are registered one by one, apart from the effects content.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterEffectsContent();
        machines::RegisterEffectSteamMilkTemplate();
        machines::RegisterEffectChocoSyrupDripTemplate();
        machines::RegisterEffectPowderSprinkleTemplate();
    }
    template <class T>
    static T* Build(P type) {
        eng::GameObject* go = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(type));
        return go ? go->GetComponent<T>() : nullptr;
    }
};

TEST_F(EffectTemplatesTest, WorldEffectsEndByThemselvesExceptTheLeverStreamsWhichTheirLeverEnds) {
    // `lever` picks which set of rules applies: true expects an endless loop with no timer, false
    // expects a short lifetime. A new effect needs a row here to be checked.
    struct Case {
        P type;
        bool lever;
    } cases[] = {
        {P::VQPfEffectConfetti, false},       {P::VQPfEffectElementSpawned, false},
        {P::VQPfEffectRepackFurniture, false}, {P::VQPfEffectSteamMilk, true},
        {P::VQPfEffectChocoSyrupDrip, true},  {P::VQPfEffectPowderSprinkle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ObjectPoolItemTypes::NameOf(c.type));
        auto* fx = Build<VQPfEffectParticleAutoDestroy>(c.type);
        ASSERT_NE(fx, nullptr);
        // The type stamped on the component has to equal the one it was requested by, or the
        // effect would be returned to the pool under another type.
        EXPECT_EQ(fx->ObjectItemType(), c.type);
        ASSERT_NE(fx->Particles(), nullptr);
        // Nothing may emit merely because the object was created; playing has to be started
        // explicitly.
        EXPECT_FALSE(fx->Particles()->main().playOnAwake);
        if (c.lever) {
            // A timed return of its own would stand against the lever's.
            EXPECT_TRUE(fx->Particles()->main().loop);
            EXPECT_EQ(fx->AutoDestroy(), 0.f);
            EXPECT_EQ(fx->Lifetime(), 0.f);
        } else {
            EXPECT_GT(fx->Lifetime(), 0.f) << "a loop without a lifetime never goes back to the pool";
            // Together with the check above, the lifetime has to lie strictly between 0 and 3, so
            // a value of 3 already fails.
            EXPECT_LT(fx->Lifetime(), 3.f);
        }
    }
}

TEST_F(EffectTemplatesTest, TheToastCountAndScreenConfettiAreStampedWithTheirOwnTypes) {
    auto* toast = Build<VQPfUIEffectToastMessage>(P::VQPfUIEffectToastMessage);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->ObjectItemType(), P::VQPfUIEffectToastMessage);
    ASSERT_NE(toast->Label(), nullptr);
    auto* count = Build<VQPfUIEffectTextCount>(P::VQPfUIEffectTextCount);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->ObjectItemType(), P::VQPfUIEffectTextCount);
    EXPECT_NE(count->MovingPart(), nullptr);
    auto* confetti = Build<VQPfUIEffectUIParticleAutoDestroy>(P::VQPfUIEffectConfetti);
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->ObjectItemType(), P::VQPfUIEffectConfetti);
    // A time of 0 is what the lever effects above use for having no timer, so this one must be
    // positive.
    EXPECT_GT(confetti->AutoDestroyTime(), 0.f);
}

}  // namespace
}  // namespace cafe::content
