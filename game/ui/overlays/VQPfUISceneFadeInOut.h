#pragma once
// The full-screen colour fade (40002) the director starts while it rebuilds the cafe: it covers
// the screen, opens it again on game time, then goes back to the pool.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/director/links/IVQPfUISceneFadeInOut.h"

namespace cafe {

class VQPfUISceneFadeInOut : public VQObjectPoolItemBase, public IVQPfUISceneFadeInOut {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kReturnDelay = 0.1f;

    // Ignored while a fade runs.
    void StartEffect(bool autoDestroy) override;
    bool IsShowing() const { return _showing; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine _Run(bool autoDestroy);

    eng::Ref<eng::Image> _imgFade;
    eng::Color _colFadeIn{0, 0, 0, 1};
    float _durationFadeIn = 0;
    eng::AnimationCurve _patterFadeIn = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::Color _colFadeOut{0, 0, 0, 0};
    float _durationFadeOut = 1;
    eng::AnimationCurve _patterFadeOut = eng::AnimationCurve::Linear(0, 0, 1, 1);
    bool _showing = false;
};

}  // namespace cafe
