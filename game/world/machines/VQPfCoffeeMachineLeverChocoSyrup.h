#pragma once
// The chocolate-syrup bottle: tilts over the drink and pours straight onto it after the mix.
#include <string>

#include "game/world/machines/VQPfCoffeeMachineLeverBottleBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverChocoSyrup : public VQPfCoffeeMachineLeverBottleBase {
    ENG_DESIGNER_ACCESS;

public:
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;

private:
    eng::Ref<eng::Transform> _posEffectSyrup;
};

}  // namespace cafe
