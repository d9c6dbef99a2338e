#pragma once
// What every effect built on one particle system does alike: find the system on its own object
// when none was set and keep it from playing on its own, tell whether it plays, stop it (cleared
// at once when asked), and the lifetime a one-shot play lasts.
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace eng {
class Component;
}

namespace cafe::ParticleControl {

// The system of `owner`'s object when `particle` is empty; it plays only when started.
void Adopt(eng::Ref<eng::ParticleSystem>& particle, eng::Component& owner);
bool IsPlaying(const eng::ParticleSystem* particle);
void Stop(eng::ParticleSystem* particle, bool clearNow);
// `autoDestroy` when positive, else the duration of a system that does not loop; 0 otherwise.
float Lifetime(const eng::ParticleSystem* particle, float autoDestroy);

}  // namespace cafe::ParticleControl
