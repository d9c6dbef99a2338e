/*
 * Plays, stops and queries one particle system, mostly through ParticleControl; without a system,
 * StartEffect does nothing.
 */
#include "game/effects/particles/PlacedParticleEffect.h"

#include "game/core/fx/ParticleControl.h"

namespace cafe {

void PlacedParticleEffect::Awake() {
    SceneBehaviourProperty::Awake();
    ParticleControl::Adopt(_particle, *this);
}

void PlacedParticleEffect::StartEffect(bool stopPrevious) {
    eng::ParticleSystem* ps = _particle.Get();
    if (!ps) return;
    // StopEffect is virtual, so a subclass's own way of stopping applies here too.
    if (stopPrevious) StopEffect(true);
    ps->Play();
}

void PlacedParticleEffect::StopEffect(bool bClearImmediately) {
    ParticleControl::Stop(_particle.Get(), bClearImmediately);
}

bool PlacedParticleEffect::IsPlaying() const {
    return ParticleControl::IsPlaying(_particle.Get());
}

}  // namespace cafe
