#pragma once
// The coffee machine: five levers, one per coffee ingredient, and three shot cups that pour the
// mixable ingredients together into the customer cup.
#include "game/world/machines/VQPfBeverageMachineBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverChocoSyrup;
class VQPfCoffeeMachineLeverCinnamonPowder;
class VQPfCoffeeMachineLeverCoffee;
class VQPfCoffeeMachineLeverSteamMilk;
class VQPfCoffeeMachineLeverWater;

class VQPfCoffeeMachine : public VQPfBeverageMachineBase {
    ENG_DESIGNER_ACCESS;

public:
    void _BuildAvailableLevers() override;
    eng::Routine _CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever, bool isByPlayer,
                                             bool playSfx) override;
    eng::Routine _ShowMixIngredient(float actionSpeed, bool isByPlayer) override;

private:
    // The shot cups of the complete ingredients, in completion order.
    std::vector<VQPfBeverageMachineShotCupBase*> _CompleteShotCups() const;

    eng::Ref<VQPfCoffeeMachineLeverCoffee> _levelCoffee;
    eng::Ref<VQPfCoffeeMachineLeverSteamMilk> _leverSteamMilk;
    eng::Ref<VQPfCoffeeMachineLeverWater> _leverWater;
    eng::Ref<VQPfCoffeeMachineLeverCinnamonPowder> _leverCinnamonPower;
    eng::Ref<VQPfCoffeeMachineLeverChocoSyrup> _leverChocoSyrup;
    eng::Ref<VQPfBeverageMachineShotCupBase> _shotCupCoffee;
    eng::Ref<VQPfBeverageMachineShotCupBase> _shotCupMilk;
    eng::Ref<VQPfBeverageMachineShotCupBase> _shotCupWater;
};

}  // namespace cafe
