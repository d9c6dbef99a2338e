// Template 30002: a ring of golden sparks spreading flat from where something appeared.
#include "content/effects/EffectsContent.h"
#include "content/effects/particles/WorldParticleKit.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"

namespace cafe::content {

void RegisterElementSpawnedTemplate() {
    constexpr auto kItem = VQObjectPoolItemType::VQPfEffectElementSpawned;
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(kItem), [](eng::Transform* parent) {
        eng::BuildScope scope;
        eng::ParticleSystem* ps = WorldParticleKit::Begin(parent, kItem);
        auto& main = ps->main();
        main.duration = 0.6f;
        main.startLifetime = 0.55f;
        // At this speed and lifetime a spark covers about 2.6 * 0.55 = 1.43 units, which sets the
        // reach of the ring.
        main.startSpeed = 2.6f;
        main.startSize = 0.09f;
        main.startColor = {1.f, 0.86f, 0.38f, 1};
        main.maxParticles = 80;
        ps->emission().rateOverTime = 0;
        // A single burst with no steady rate makes one ring. Its 48 sparks fit the cap of 80 and
        // die at 0.55 s, within the 0.6 s duration.
        ps->emission().bursts = {{0.f, 48}};
        // A flat cone opens into a ring.
        ps->shape().shape = eng::ParticleShape::Cone;
        ps->shape().angle = 88;
        ps->shape().radius = 0.3f;
        ps->sizeOverLifetime().enabled = true;
        // Sparks shrink in a straight line to a tenth of their size, from 0.09 to 0.009.
        ps->sizeOverLifetime().size = eng::AnimationCurve::Linear(0, 1, 1, 0.1f);
        ps->colorOverLifetime().enabled = true;
        // The colour deepens from pale to strong gold over the whole life, while alpha holds until
        // half of it and then drops to 0.
        ps->colorOverLifetime().color = eng::Gradient({{{1.f, 0.97f, 0.75f, 1}, 0.f}, {{1.f, 0.7f, 0.2f, 1}, 1.f}},
                                                      {{1.f, 0.f}, {1.f, 0.5f}, {0.f, 1.f}});
        return WorldParticleKit::Finish(ps, kItem, 0);
    });
}

}  // namespace cafe::content
