#pragma once
// A push button of the juice machine (the blender's buttons derive from it).
#include <string>

#include "engine/core/Math.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

namespace cafe {

class VQPfJuiceMachineLeverButton : public VQPfBeverageMachineLeverBase {
    ENG_DESIGNER_ACCESS;

public:
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    void _KillTween() override;
    void _OnAwake() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;

    // Introduced after the lever base's slots.
    virtual void _VerifyAwake();

protected:
    void _RestPose() override;

    eng::Ref<eng::Transform> _button;
    eng::Vector3 _offsetForPush{0, 0, 0.0056f};
    eng::Vector3 _originalButtonLocalPos{0};
    bool _awakeVerified = false;
};

}  // namespace cafe
