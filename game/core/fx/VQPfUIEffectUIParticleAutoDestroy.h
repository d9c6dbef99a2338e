#pragma once
// A pooled particle burst drawn on the UI canvas (the upgrade and confetti bursts): it emits for
// a set time, lets its last particles fade for a cool-down and goes back to the pool.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectUIParticleAutoDestroy : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    void StartEffect();
    // Places the burst now and once more at the end of the frame, after layouts have moved.
    void SetPositionInCVUI(eng::Vector3 position);
    void SetPositionInWorld(eng::Vector3 position);
    eng::ParticleSystem* Particles() const { return _uiParticle.Get(); }
    float AutoDestroyTime() const { return _autoDestroyTime; }
    float DestroyCoolTime() const { return _destroyCoolTime; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Routine _EndAfterTime();
    eng::Routine _PlaceAtEndOfFrame(eng::Vector3 position);

    eng::Ref<eng::ParticleSystem> _uiParticle;
    eng::Ref<eng::RectTransform> _moveObject;
    float _autoDestroyTime = 5.f;
    float _destroyCoolTime = 1.f;
};

}  // namespace cafe
