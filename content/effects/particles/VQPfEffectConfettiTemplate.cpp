// Template 30001: a one-shot burst of paper confetti in the brand colours, thrown up and
// fluttering down.
#include "content/effects/EffectsContent.h"
#include "content/effects/particles/WorldParticleKit.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

namespace cafe::content {

void RegisterWorldConfettiTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectConfetti;
    // kItem is constexpr, so the lambda can use it without a capture; a run-time local would not
    // compile here.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::ParticleSystem* ps = WorldParticleKit::Begin(parent, kItem);
        auto& main = ps->main();
        main.duration = 1.8f;
        main.startLifetime = 1.6f;
        main.startSpeed = 5.5f;
        main.startSize = 0.07f;
        main.gravityModifier = 0.45f;
        // Leaves room for both bursts at once: 90 + 40 = 130 particles are alive together from
        // 0.15 s on.
        main.maxParticles = 160;
        ps->emission().rateOverTime = 0;
        // Paper comes from the bursts alone, as the rate is 0. The second burst ends its life at
        // 0.15 + 1.6 = 1.75 s, just within the 1.8 s duration.
        ps->emission().bursts = {{0.f, 90}, {0.15f, 40}};
        ps->shape().shape = eng::ParticleShape::Cone;
        ps->shape().angle = 35;
        ps->shape().radius = 0.2f;
        ps->colorOverLifetime().enabled = true;
        // Opaque until 75% of life, which is 1.2 s, then faded out by 1.6 s.
        ps->colorOverLifetime().color = eng::Gradient(
            {{{0.96f, 0.60f, 0.24f, 1}, 0.f}, {{0.36f, 0.78f, 0.35f, 1}, 0.4f}, {{0.94f, 0.35f, 0.55f, 1}, 0.7f},
             {{0.35f, 0.62f, 0.95f, 1}, 1.f}},
            {{1.f, 0.f}, {1.f, 0.75f}, {0.f, 1.f}});
        return WorldParticleKit::Finish(ps, kItem, 0);
    });
}

}  // namespace cafe::content
