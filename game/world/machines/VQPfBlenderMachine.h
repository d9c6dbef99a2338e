#pragma once
// The blender: one button per fruit whose ready step drops fruit and ice into the jar; the action
// blends, moves the jar to its drip point and pours into the customer cup.
#include <vector>

#include "engine/core/Math.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"

namespace cafe {

class VQPfBlenderMachineBlade;
class VQPfBlenderMachineCup;
class VQPfBlenderMachineIngredient;
class VQPfBlenderMachineLeverButton;
class VQPfBlenderMachineLid;

class VQPfBlenderMachine : public VQPfBeverageMachineBase {
    ENG_DESIGNER_ACCESS;

public:
    void _BuildAvailableLevers() override;
    void _OnRecipeToMakeChanged() override;
    eng::Routine _CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever, bool isByPlayer,
                                             bool playSfx) override;
    void _OnIngredientMaking(VQType /*ingredient*/, VQPfBeverageMachineLeverBase* /*lever*/,
                             float /*progress*/) override {}
    eng::Routine _ShowMixIngredient(float actionSpeed, bool isByPlayer) override;
    void ResetBeverageMachine() override;
    void Cleanup() override;
    void SetInteractable(bool interactable) override;
    void _KillTween() override;
    void _OnAwake() override;

    size_t IngredientPieceCount() const { return _ingredients.size(); }

private:
    // The drop sequence started by a button's drop stage.
    eng::Routine _CoroutineDropIngredients(float duration, bool byPlayer);
    void _ClearParts();
    void _ReturnPieces();

    eng::Ref<VQPfBlenderMachineLeverButton> _leverButtonSmoothieStrawberry;
    eng::Ref<VQPfBlenderMachineLeverButton> _leverButtonSmoothieMango;
    eng::Ref<VQPfBlenderMachineCup> _bodyCup;
    eng::Ref<VQPfBlenderMachineLid> _lid;
    eng::Ref<VQPfBlenderMachineBlade> _blade;
    eng::Ref<eng::Transform> _posIngredientDrop;
    eng::Ref<eng::Transform> _posIngredientDropBottom;
    eng::Ref<eng::Transform> _posBodyCupDrip;
    eng::Vector2 _rangeIngredientDropSize{0.05f, 0.05f};
    float _durationBlenderWorking = 1.5f;
    std::vector<eng::Ref<VQPfBlenderMachineIngredient>> _ingredients;
};

}  // namespace cafe
