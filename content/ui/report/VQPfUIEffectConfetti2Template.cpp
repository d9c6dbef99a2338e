// The level-up confetti (38003): paper bits in the brand colours raining from the top of the
// screen for two seconds over the level-up screen, on unscaled time like the screen itself.
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/effects/UIParticleBurstKit.h"
#include "content/ui/report/ReportTemplates.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

namespace cafe::content {

namespace {

// Above the dialogs (240), under the first-time hints (299).
constexpr int kConfettiSortingOrder = 250;

VQObjectPoolItemBase* BuildConfetti(eng::Transform* parent) {
    eng::BuildScope scope;
    const UIParticleBurstKit::Parts parts = UIParticleBurstKit::Build(
        parent, {"VQPfUIEffectConfetti2", kConfettiSortingOrder, "Confetti", {0.5f, 1}, {0, -80}, {200, 200}});
    eng::ParticleSystem* ps = parts.particles;
    auto& main = ps->main();
    main.duration = 2.f;
    main.startLifetime = 2.4f;
    main.startSpeed = 260;
    main.startSize = 22;
    main.startColor = {0.96f, 0.60f, 0.24f, 1};
    main.gravityModifier = 0.6f;
    main.maxParticles = 260;
    main.useUnscaledTime = true;
    auto& emission = ps->emission();
    emission.rateOverTime = 90;
    emission.bursts = {{0.f, 70}};
    // A wide sphere at the top edge: bits fly out in every direction and the pull brings them down.
    ps->shape().radius = 520;
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color = eng::Gradient(
        {{{1.f, 0.85f, 0.35f, 1}, 0.f}, {{0.36f, 0.78f, 0.35f, 1}, 0.5f}, {{0.94f, 0.35f, 0.55f, 1}, 1.f}},
        {{1.f, 0.f}, {1.f, 0.8f}, {0.f, 1.f}});
    return UIParticleBurstKit::Finish(parts, {2.f, 2.5f});
}

}  // namespace

void RegisterConfettiTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectConfetti2, BuildConfetti);
}

}  // namespace cafe::content
