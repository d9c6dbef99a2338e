#pragma once
// The screen-space form of the world particle effect: its particles run on a system placed on
// the UI, and placements are in UI coordinates. Without a UI system it behaves as the world one.
#include "engine/ui/RectTransform.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"

namespace cafe {

class VQPfUIEffectParticleAutoDestroy : public VQPfEffectParticleAutoDestroy {
    ENG_DESIGNER_ACCESS;

public:
    // With a UI system: starts its emission and, with a positive `_autoDestroy`, goes back to the
    // pool that long after (no margin, whatever return is pending).
    void StartEffect() override;
    void StopEffect(bool bClearImmediately) override;
    // At once.
    void SetPositionInCVUI(eng::Vector3 position);
    // One frame later.
    void SetPositionInScreen(eng::Vector3 position);
    void SetPositionInWorld(eng::Vector3 position);

    eng::ParticleSystem* UIParticles() const { return _uiParticle.Get(); }
    eng::RectTransform* ParticleRect() const { return _rectParticle.Get(); }

protected:
    void _MyAwake() override;

private:
    eng::Routine _CoroutinePlace(eng::Vector3 position);
    eng::Routine _CoroutineReturnAfterLife(float seconds);

    eng::Ref<eng::ParticleSystem> _uiParticle;
    eng::Ref<eng::RectTransform> _rectParticle;
};

}  // namespace cafe
