/*
 * Turns a LeverBurst into a pooled particle stream. The settings go onto the particle system
 * first, then the effect component is added, stamped with its item type and linked to the system.
 */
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
    // Looping: the lever decides when it ends.
    main.duration = 1.f;
    main.loop = true;
    // The stream stays silent after creation until something plays it.
    main.playOnAwake = false;
    main.startLifetime = burst.lifetime;
    main.startSpeed = burst.speed;
    main.startSize = burst.size;
    main.startColor = burst.color;
    main.gravityModifier = burst.gravity;
    ps->emission().rateOverTime = burst.rate;
    // With bursts cleared, particles come from the steady rate alone: 40 a second living 0.5
    // seconds would keep about 20 in the air.
    ps->emission().bursts.clear();
    ps->shape().angle = burst.coneAngle;
    ps->shape().radius = 0.01f;
    ps->sizeOverLifetime().enabled = true;
    // Each particle shrinks evenly to a fifth of its start size, so one that starts at 0.02 is
    // 0.012 at half its life and 0.004 at the end.
    ps->sizeOverLifetime().size = eng::AnimationCurve::Linear(0, 1, 1, 0.2f);
    auto* effect = root->AddComponent<VQPfEffectParticleAutoDestroy>();
    MachineDesigner::StampItemType(*effect, item);
    MachineDesigner::SetLeverParticles(*effect, ps);
    return root;
}

}  // namespace cafe::content::machines
