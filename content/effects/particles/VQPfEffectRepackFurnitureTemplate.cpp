// Template 30003: a puff of dust where furniture folds back into its box or a box appears.
#include "content/effects/EffectsContent.h"
#include "content/effects/particles/WorldParticleKit.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

namespace cafe::content {

void RegisterRepackFurnitureTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectRepackFurniture;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::ParticleSystem* ps = WorldParticleKit::Begin(parent, kItem);
        auto& main = ps->main();
        main.duration = 0.5f;
        main.startLifetime = 0.8f;
        main.startSpeed = 1.4f;
        main.startSize = 0.35f;
        main.startColor = {0.86f, 0.80f, 0.70f, 0.7f};
        // Slightly negative, so the dust drifts up instead of falling.
        main.gravityModifier = -0.03f;
        main.maxParticles = 60;
        ps->emission().rateOverTime = 0;
        // The second, smaller burst thickens the puff 0.08 s later. Together they make 26 + 12 =
        // 38 particles, under the cap of 60.
        ps->emission().bursts = {{0.f, 26}, {0.08f, 12}};
        ps->shape().shape = eng::ParticleShape::Sphere;
        ps->shape().radius = 0.35f;
        ps->sizeOverLifetime().enabled = true;
        // A grain of dust swells from 0.35 * 0.6 = 0.21 to 0.35 * 1.6 = 0.56 as it thins out.
        ps->sizeOverLifetime().size = eng::AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
        ps->colorOverLifetime().enabled = true;
        // Alpha starts at 0, peaks at 0.7 after 15% of life, which is 0.12 s, and falls back to 0,
        // so the dust neither pops in nor vanishes at once.
        ps->colorOverLifetime().color =
            eng::Gradient({{{0.9f, 0.85f, 0.76f, 1}, 0.f}, {{0.75f, 0.7f, 0.62f, 1}, 1.f}},
                          {{0.f, 0.f}, {0.7f, 0.15f}, {0.f, 1.f}});
        return WorldParticleKit::Finish(ps, kItem, 0);
    });
}

}  // namespace cafe::content
