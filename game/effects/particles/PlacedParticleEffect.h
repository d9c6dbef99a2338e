#pragma once
// A particle effect placed on its owner in the scene (not pooled), such as a vehicle's exhaust
// puffs or its hit burst: plays on request, optionally clearing what the last play left.
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class PlacedParticleEffect : public SceneBehaviourProperty {
public:
    void StartEffect(bool stopPrevious);
    virtual void StopEffect(bool bClearImmediately);
    bool IsPlaying() const;
    eng::ParticleSystem* Particles() const { return _particle.Get(); }

protected:
    void Awake() override;

    eng::Ref<eng::ParticleSystem> _particle;
};

}  // namespace cafe
