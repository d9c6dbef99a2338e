#pragma once
// A pooled hit burst, twin of the world particle effect: every start schedules its own return
// (lifetime + 0.2 s), a return request goes back at once, and a placement lands at the end of
// the frame.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfEffectBulletHit : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kReturnMargin = 0.2f;

    void InitializeObjectPool() override;
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

    virtual bool IsPlaying() const;
    virtual void StartEffect();
    virtual void StopEffect(bool bClearImmediately);
    void SetParticlePosition(eng::Vector3 position);
    float Lifetime() const;
    eng::ParticleSystem* Particles() const { return _particle.Get(); }

    bool PlaceOnFloor = false;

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
};

}  // namespace cafe
