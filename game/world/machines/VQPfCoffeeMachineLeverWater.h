/*
 * Declares the plainest of the coffee machine's levers: it has no fields of its own and only
 * overrides the hints and the action.
 */
#pragma once
// The water outlet button.
#include <string>

#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverWater : public VQPfBeverageMachineLeverBase {
    ENG_DESIGNER_ACCESS;

public:
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;
};

}  // namespace cafe
