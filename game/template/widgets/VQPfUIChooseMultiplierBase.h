#pragma once
// The spinning reward-multiplier bar: a curve over normalised time drives a factor each frame of
// game time; subclasses turn the factor into a picker position and a multiplier. A snapshot
// freezes the spin and reads the multiplier under the picker.
#include <functional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/SceneBehaviourProperty.h"

namespace cafe {

class VQPfUIChooseMultiplierBase : public SceneBehaviourProperty {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kShowDuration = 0.5f;

    std::function<void(float)> OnMultiplierChanged;

    virtual void StartSpin();
    virtual void StopSpin();
    virtual void PauseSpin() { _pause = true; }
    virtual void ResumeSpin() { _pause = false; }
    virtual bool IsSpinning() const { return !_pause; }
    // Pauses, then reads.
    virtual float TakeSnapShot();
    virtual float GetCurrentMultiplier() { return _DetermineMultiplier(); }

    using SceneBehaviourProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;

    float Elapsed() const { return _elapsed; }
    const eng::AnimationCurve& CurveMovePattern() const { return _curveMovePattern; }

protected:
    void Awake() override { _MyAwake(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpate() {}
    virtual void _OnSpinFactorChanged(float /*factor*/) {}
    virtual float _DetermineMultiplier() { return 0; }

    eng::Ref<eng::RectTransform> _pivot;
    float _durationForOneSpin = 1;
    eng::AnimationCurve _curveMovePattern{{eng::Keyframe{0, 0, 0, 0}, eng::Keyframe{1, 1, 0, 0}}};
    bool _autoStart = true;
    bool _pause = false;
    float _elapsed = 0;
};

}  // namespace cafe
