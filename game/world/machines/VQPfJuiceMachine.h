#pragma once
// The juice machine: one push button per fruit; only the button of the juice being made is shown,
// and the cup fills while the button's action runs.
#include "game/world/machines/VQPfBeverageMachineBase.h"

namespace cafe {

class VQPfJuiceMachineLeverButton;

class VQPfJuiceMachine : public VQPfBeverageMachineBase {
    ENG_DESIGNER_ACCESS;

public:
    void _BuildAvailableLevers() override;
    void _OnRecipeToMakeChanged() override;
    void _OnIngredientMaking(VQType ingredient, VQPfBeverageMachineLeverBase* lever, float progress) override;
    eng::Routine _ShowMixIngredient(float actionSpeed, bool isByPlayer) override;
    void SetInteractable(bool interactable) override;

private:
    eng::Ref<VQPfJuiceMachineLeverButton> _leverButtonOrange;
    eng::Ref<VQPfJuiceMachineLeverButton> _leverButtonApple;
};

}  // namespace cafe
