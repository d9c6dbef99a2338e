// The upgrade burst (38005): a short spray of gold sparks drawn on its own canvas, placed at the
// card or button that was acted on.
#include "content/orderapp/OrderAppContent.h"
#include "content/ui/UIPoolTemplate.h"
#include "content/ui/effects/UIParticleBurstKit.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/fx/VQPfUIEffectUIParticleAutoDestroy.h"

namespace cafe::content {

namespace {

// The kit creates the canvas and the particle system, this function sets the look, and the kit's
// Finish turns the same parts into the pool item, so the settings go in between the two calls.
VQObjectPoolItemBase* BuildUpgradeBurst(eng::Transform* parent) {
    eng::BuildScope scope;
    const UIParticleBurstKit::Parts parts = UIParticleBurstKit::Build(
        parent, {"VQPfUIEffectUpgraded", OrderAppContent::kBurstSortingOrder, "Burst", {0.5f, 0.5f}, {0, 0},
                 {160, 160}});
    eng::ParticleSystem* ps = parts.particles;
    // Bound by reference, as the emission module is below; a copy would take the values and leave
    // the system unchanged.
    auto& main = ps->main();
    main.duration = 0.35f;
    main.startLifetime = 0.7f;
    main.startSpeed = 520;
    main.startSize = 26;
    main.startColor = {1.f, 0.84f, 0.30f, 1};
    main.gravityModifier = 0;
    main.maxParticles = 80;
    auto& emission = ps->emission();
    emission.rateOverTime = 0;
    // With no continuous rate, these two bursts are the whole spray: 36 + 18 = 54 sparks, under
    // the limit of 80. The second starts at 0.12 s, inside the 0.35 s duration.
    emission.bursts = {{0.f, 36}, {0.12f, 18}};
    ps->shape().radius = 24;
    ps->sizeOverLifetime().enabled = true;
    // Sparks shrink to a fifth of their size, from 26 to 5.2, over their life.
    ps->sizeOverLifetime().size = eng::AnimationCurve::Linear(0, 1, 1, 0.2f);
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color =
        eng::Gradient({{{1.f, 0.95f, 0.6f, 1}, 0.f}, {{1.f, 0.70f, 0.15f, 1}, 1.f}}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
    return UIParticleBurstKit::Finish(parts, {0.4f, 0.8f});
}

}  // namespace

void RegisterUpgradeBurstTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectUpgraded, BuildUpgradeBurst);
}

}  // namespace cafe::content
