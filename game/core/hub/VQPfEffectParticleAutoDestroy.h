#pragma once
// A pooled world particle effect (confetti, sparkle ring, dust puff, steam, syrup, powder): it
// plays when started and goes back to the pool a fixed time later, or when its owner sends it
// back. Its lifetime is `_autoDestroy` when positive, else the system's duration when it does
// not loop; a looping system without one stays until `DestroySelf`. The return comes 0.2 s after
// the lifetime, so the last particles fade first. Waits run on game time.
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfEffectParticleAutoDestroy : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kReturnMargin = 0.2f;

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    // Back to the pool after the delay; at once when the delay is not positive or the object is
    // not active in the scene. A pending return stands: a second delayed request is dropped.
    void DestroySelf(float delay, float durationEffect) override;

    virtual bool IsPlaying() const;
    virtual void StartEffect();
    virtual void StopEffect(bool bClearImmediately);
    // Puts the particle system's own transform at `position` one frame later.
    void SetParticlePosition(eng::Vector3 position);

    bool IsReturnPending() const;
    // The lifetime StartEffect uses; 0 when it schedules no return.
    float Lifetime() const;
    float AutoDestroy() const { return _autoDestroy; }
    eng::ParticleSystem* Particles() const { return _particle.Get(); }

protected:
    void Awake() override;
    void Start() override;

    virtual void _InitializeObjectPool();
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual eng::Routine _CoroutineSetParticlePosition(eng::Vector3 position);

    float _autoDestroy = 0.f;
    eng::Ref<eng::ParticleSystem> _particle;

private:
    eng::Routine _CoroutineReturnAfter(float delay);
    void _ReturnNow();

    eng::RoutineHandle _pendingReturn;
};

}  // namespace cafe
