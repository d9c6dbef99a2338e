#include "content/world/machines/LeverEffects.h"

#include "content/world/machines/MachineDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"

namespace cafe::content::machines {

eng::GameObject* BuildLeverEffect(eng::Transform* parent, VQObjectPoolItemType item,
                                  const LeverBurst& burst) {
    eng::GameObject* root = eng::GameObject::Create(ObjectPoolItemTypes::NameOf(item), parent);
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    auto& main = ps->main();
    // One short burst, never looping, so the effect is done well before its lever returns it.
    main.duration = 0.4f;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = burst.lifetime;
    main.startSpeed = burst.speed;
    main.startSize = burst.size;
    main.startColor = burst.color;
    main.gravityModifier = burst.gravity;
    ps->emission().rateOverTime = 0.f;
    ps->emission().bursts = {{0.f, burst.count}};
    ps->shape().angle = burst.coneAngle;
    ps->shape().radius = 0.01f;
    ps->sizeOverLifetime().enabled = true;
    ps->sizeOverLifetime().size = eng::AnimationCurve::Linear(0, 1, 1, 0.2f);
    auto* effect = root->AddComponent<VQPfEffectParticleAutoDestroy>();
    MachineDesigner::StampItemType(*effect, item);
    return root;
}

}  // namespace cafe::content::machines
