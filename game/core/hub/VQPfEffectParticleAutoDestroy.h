#pragma once
// A pooled particle effect (steam, syrup, powder) that plays and goes back to the pool after a
// delay.
#include "engine/core/Routine.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace eng {
class ParticleSystem;
}

namespace cafe {

class VQPfEffectParticleAutoDestroy : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    // Back to the pool after the delay; at once when the delay is 0 or the object is inactive. A
    // second delayed return while one is pending changes nothing.
    void DestroySelf(float delay, float durationEffect) override;

    void StartEffect();
    bool IsReturnPending() const { return bool(_pendingReturn) && _pendingReturn.IsRunning(); }
    eng::ParticleSystem* Particles() const;

private:
    eng::Routine _ReturnAfter(float delay);
    void _ReturnNow();

    eng::RoutineHandle _pendingReturn;
};

}  // namespace cafe
