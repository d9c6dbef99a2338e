#pragma once
// A small cup on the coffee machine that catches one ingredient and pours it into the customer cup.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQPfEffectLiquidDrip;

class VQPfBeverageMachineShotCupBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    static constexpr float _durationPouring = 0.5f;
    static constexpr float _durationReset = 0.2f;

    // --- Virtual operations introduced, in slot order ---
    virtual void SetFillAmount(float /*fillAmount*/) {}
    // Moves to the pouring pose; answers the move time (0.5 s).
    virtual float ShowMixAnimation(VQType ingredientType, eng::Vector3 posTarget, float actionSpeed);
    virtual void ResetToOriginal();

    void StartEffectPouring(VQType ingredientType);
    void StopEffectPouring();
    void Cleanup();
    void _KillTimer();

protected:
    void Update() override;

private:
    eng::Ref<VQPfEffectLiquidDrip> _effectLiquidDrip;
    eng::Vector3 _localPosPouringPos{0};
    eng::AnimationCurve _moveTimingPattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _rotateTimingPattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::Vector3 _beginAngle{0};
    eng::Vector3 _pouringAngle{0};
    float _actionSpeed = 1;
    bool _flagAnim = false;
    float _elapsed = 0;
    eng::Vector3 _posFrom{0};
    eng::Vector3 _posTo{0};
    eng::Vector3 _angleFrom{0};
    eng::Vector3 _angleTo{0};
    float _durationMove = 0.01f;
};

}  // namespace cafe
