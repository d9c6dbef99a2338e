// The upgrade burst (38005): a short spray of gold sparks drawn on its own canvas, placed at the
// card or button that was acted on.
#include "content/orderapp/OrderAppContent.h"
#include "content/orderapp/OrderAppParts.h"
#include "content/ui/UIPoolTemplate.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace cafe::content {

namespace {

VQObjectPoolItemBase* BuildUpgradeBurst(eng::Transform* parent) {
    eng::BuildScope scope;
    eng::Canvas* canvas =
        eng::UIFactory::CreateCanvas("VQPfUIEffectUpgraded", parent, OrderAppContent::kBurstSortingOrder);
    auto* mover = eng::UIFactory::CreateRect("Burst", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                             {160, 160});
    auto* ps = mover->gameObject()->AddComponent<eng::ParticleSystem>();
    auto& main = ps->main();
    main.duration = 0.35f;
    main.loop = false;
    main.startLifetime = 0.7f;
    main.startSpeed = 520;
    main.startSize = 26;
    main.startColor = {1.f, 0.84f, 0.30f, 1};
    main.gravityModifier = 0;
    main.maxParticles = 80;
    main.playOnAwake = false;
    auto& emission = ps->emission();
    emission.rateOverTime = 0;
    emission.bursts = {{0.f, 36}, {0.12f, 18}};
    ps->shape().shape = eng::ParticleShape::Sphere;
    ps->shape().radius = 24;
    ps->sizeOverLifetime().enabled = true;
    ps->sizeOverLifetime().size = eng::AnimationCurve::Linear(0, 1, 1, 0.2f);
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color =
        eng::Gradient({{{1.f, 0.95f, 0.6f, 1}, 0.f}, {{1.f, 0.70f, 0.15f, 1}, 1.f}}, {{1.f, 0.f}, {1.f, 0.6f}, {0.f, 1.f}});
    auto* burst = canvas->gameObject()->AddComponent<VQPfUIEffectUIParticleAutoDestroy>();
    OrderAppDesigner::Burst(*burst, ps, mover, 0.4f, 0.8f);
    return burst;
}

}  // namespace

void RegisterUpgradeBurstTemplate() {
    RegisterUIPoolTemplate(VQObjectPoolItemType::VQPfUIEffectUpgraded, BuildUpgradeBurst);
}

}  // namespace cafe::content
