/*
 * Free functions that keep no state and accept a missing particle system, so an effect can call
 * them without testing its reference first.
 */
#include "game/core/fx/ParticleControl.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cafe::ParticleControl {

void Adopt(eng::Ref<eng::ParticleSystem>& particle, eng::Component& owner) {
    if (!particle) particle = owner.GetComponent<eng::ParticleSystem>();
    // Applies to a system that was already set as well as to one just found.
    if (eng::ParticleSystem* ps = particle.Get()) ps->main().playOnAwake = false;
}

bool IsPlaying(const eng::ParticleSystem* particle) {
    return particle && particle->isPlaying();
}

void Stop(eng::ParticleSystem* particle, bool clearNow) {
    if (!particle) return;
    particle->Stop(clearNow ? eng::ParticleStopBehavior::StopEmittingAndClear
                            : eng::ParticleStopBehavior::StopEmitting);
    if (clearNow) particle->Clear();
}

float Lifetime(const eng::ParticleSystem* particle, float autoDestroy) {
    // A positive override wins even over a loop: 2 gives 2 seconds whatever the system's duration.
    if (autoDestroy > 0) return autoDestroy;
    if (particle && !particle->main().loop) return particle->main().duration;
    return 0.f;
}

}  // namespace cafe::ParticleControl
