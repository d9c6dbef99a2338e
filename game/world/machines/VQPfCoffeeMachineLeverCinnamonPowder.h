#pragma once
// The cinnamon shaker: tilts over the drink, shakes and sprinkles after the mix.
#include <string>

#include "game/world/machines/VQPfCoffeeMachineLeverBottleBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverCinnamonPowder : public VQPfCoffeeMachineLeverBottleBase {
    ENG_DESIGNER_ACCESS;

public:
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;

private:
    eng::Ref<eng::Transform> _posEffectPowder;
};

}  // namespace cafe
