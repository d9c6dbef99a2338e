#pragma once
// A vehicle's exhaust puffs, placed on the vehicle (not pooled): plays on request, optionally
// clearing what the last play left.
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQPfEffectVehicleExhaust : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    void StartEffect(bool stopPrevious);
    virtual void StopEffect(bool bClearImmediately);
    bool IsPlaying() const;
    eng::ParticleSystem* Particles() const { return _particle.Get(); }

protected:
    void Awake() override;

private:
    eng::Ref<eng::ParticleSystem> _particle;
};

}  // namespace cafe
