/*
 * Holds the jar's designer settings beside the state captured at run time. The option list is the
 * source and the cache its lookup form, built together with the rest pose under one flag. Pouring
 * duration and tilt factor are separate: the caller reads the duration and advances the factor
 * itself.
 */
#pragma once
// The blender jar: moves to its drip point, tilts to pour, and colours its liquid and stream per
// smoothie.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/io/OrderedMap.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQPfBlenderMachineLiquid;
class VQPfEffectLiquidDrip;

class VQPfBlenderMachineCup : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    // One smoothie's colours: the start and end pair goes to the liquid in the jar, the last to
    // the falling stream.
    struct _VQLiquidFillOption {
        VQRecipeType RecipeType = VQRecipeType::None;
        eng::Color LiquidBodySmoothieColorStart;
        eng::Color LiquidBodySmoothieColorEnd;
        eng::Color LiquidDripColor;
    };

    void SetCurrentRecipeType(VQRecipeType recipe);
    eng::Routine CoroutineDoMove(eng::Vector3 worldPosition, float duration);
    void ResetToOriginal(float duration);
    void SetRotationFactor(float factor);
    void StartLiquidDrip();
    void StopLiquidDrip();
    void LiquidBody_SetLiquidHeight(float height);
    void LiquidBody_SetPouringHeight(float height);
    float DurationPouring() const { return _durationPouring; }
    void SetPouringTargetRotationInLocal(eng::Quaternion rotation) { _targetPouringLocalRotation = rotation; }
    void _KillTween();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _VerifyAwake();

    eng::Ref<VQPfBlenderMachineLiquid> _liquidBody;
    eng::Ref<VQPfEffectLiquidDrip> _liquidDrip;
    eng::AnimationCurve _rotatePattern = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float _durationPouring = 2;
    std::vector<_VQLiquidFillOption> _fillOption;
    // Rest pose in the parent's space, meaningful once _awakeVerified is true.
    eng::Vector3 _originalLocalPosition{0};
    eng::Quaternion _originalLocalRotation{1, 0, 0, 0};
    bool _awakeVerified = false;
    // Local rotation reached at a curve value of 1; it stays at identity until a caller sets it.
    eng::Quaternion _targetPouringLocalRotation{1, 0, 0, 0};
    VQRecipeType _currentRecipeType = VQRecipeType::None;
    // Keyed copy of _fillOption, so changes to the list after the capture do not show up here.
    eng::OrderedMap<VQRecipeType, _VQLiquidFillOption> _fillOptionCache;

    friend class VQPfBlenderMachine;
};

}  // namespace cafe
