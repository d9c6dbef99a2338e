#pragma once
// The steam-milk button: steam effect while the milk is made.
#include <string>

#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverSteamMilk : public VQPfBeverageMachineLeverBase {
    ENG_DESIGNER_ACCESS;

public:
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;

private:
    eng::Ref<eng::Transform> _posEffectSteam;
};

}  // namespace cafe
