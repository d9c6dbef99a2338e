// Template 38002: screen confetti bursting from the middle of the screen and raining down.
#include "content/effects/EffectsContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/effects/UIParticleBurstKit.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

namespace cafe::content {

namespace {

// Above the dialogs (240), under the first-time hints (299).
constexpr int kSortingOrder = 250;

// Build makes the parts, this function tunes their particle system, and Finish takes the same
// parts and returns the pool item. Shape settings other than the radius stay as the kit leaves
// them.
VQObjectPoolItemBase* BuildScreenConfetti(eng::Transform* parent) {
    eng::BuildScope scope;
    const UIParticleBurstKit::Parts parts = UIParticleBurstKit::Build(
        parent, {"VQPfUIEffectConfetti", kSortingOrder, "Confetti", {0.5f, 0.5f}, {0, 0}, {200, 200}});
    eng::ParticleSystem* ps = parts.particles;
    auto& main = ps->main();
    main.duration = 1.2f;
    main.startLifetime = 2.6f;
    // Speed, size and gravity are in canvas units, hence far larger than in the world confetti.
    main.startSpeed = 900;
    main.startSize = 24;
    main.gravityModifier = 90;
    // The burst and the steady rate emit about 120 + 30 * 1.2 = 156 pieces in one run, so the cap
    // does not cut any off.
    main.maxParticles = 220;
    ps->emission().rateOverTime = 30;
    ps->emission().bursts = {{0.f, 120}};
    ps->shape().radius = 60;
    ps->colorOverLifetime().enabled = true;
    // Stays opaque until 80% of the 2.6 s life, about 2.1 s, and then fades.
    ps->colorOverLifetime().color = eng::Gradient(
        {{{1.f, 0.85f, 0.35f, 1}, 0.f}, {{0.36f, 0.78f, 0.35f, 1}, 0.35f}, {{0.94f, 0.35f, 0.55f, 1}, 0.7f},
         {{0.35f, 0.62f, 0.95f, 1}, 1.f}},
        {{1.f, 0.f}, {1.f, 0.8f}, {0.f, 1.f}});
    return UIParticleBurstKit::Finish(parts, {1.2f, 1.6f});
}

}  // namespace

void RegisterScreenConfettiTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectConfetti, BuildScreenConfetti);
}

}  // namespace cafe::content
