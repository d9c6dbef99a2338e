/*
 * Falls back to the particle system on its own object when none is assigned, then plays, stops and
 * queries it directly.
 */
#include "game/effects/particles/VQPfEffectVehicleExhaust.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace cafe {

void VQPfEffectVehicleExhaust::Awake() {
    SceneBehaviourProperty::Awake();
    if (!_particle) _particle = GetComponent<eng::ParticleSystem>();
    // Keeps the puffs from starting by themselves, so they wait for StartEffect.
    if (eng::ParticleSystem* ps = _particle.Get()) ps->main().playOnAwake = false;
}

void VQPfEffectVehicleExhaust::StartEffect(bool stopPrevious) {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    if (stopPrevious) StopEffect(true);
    ps->Play();
}

void VQPfEffectVehicleExhaust::StopEffect(bool bClearImmediately) {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    // Without clearing, only new particles stop; those already in the air live out their time.
    ps->Stop(bClearImmediately ? eng::ParticleStopBehavior::StopEmittingAndClear
                               : eng::ParticleStopBehavior::StopEmitting);
    if (bClearImmediately) ps->Clear();
}

bool VQPfEffectVehicleExhaust::IsPlaying() const {
    const eng::ParticleSystem* ps = _particle.Get();
    // A missing system counts as not playing.
    return ps && ps->isPlaying();
}

}  // namespace cafe
