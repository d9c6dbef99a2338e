#pragma once
// The cinnamon shaker: tilts over the drink, shakes and sprinkles after the mix.
#include <string>

#include "engine/core/Math.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverCinnamonPowder : public VQPfBeverageMachineLeverBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float _duration = 0.5f;

    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;
    void _KillTween() override;

protected:
    void _RestPose() override;

private:
    eng::Ref<eng::Transform> _pouringPoint;
    eng::Vector3 _puringLocalAngle{0, 0, -170};
    eng::Ref<eng::Transform> _posEffectPowder;
    eng::Vector3 _posFromInLocal{0};
    eng::Vector3 _angleLocalFrom{0};
};

}  // namespace cafe
