/*
 * Declares a lever that turns a separate handle transform, holding its two end rotations and the
 * timings of the turn.
 */
#pragma once
// The coffee-bean handle: turns, grinds the ingredient and turns back.
#include <string>

#include "engine/core/Math.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverCoffee : public VQPfBeverageMachineLeverBase {
    ENG_DESIGNER_ACCESS;

public:
    std::string GetDescriptionWhatToDo() override;
    void TryToShowTutorialHandForClick() override;
    eng::Routine StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx) override;
    void _OnAwake() override;
    void _KillTween() override;

private:
    // Left unset, it becomes the lever's own transform on awake.
    eng::Ref<eng::Transform> _rotator;
    eng::Vector3 _rotationAngle{0, -45, 0};
    float _timingInitialDelay = 0.05f;
    // Seconds for one turn at speed 1; the way back takes as long again.
    float _timingRotating = 0.5f;
    eng::Quaternion _originalLocalRotation{1, 0, 0, 0};
    eng::Quaternion _targetLocalRotation{1, 0, 0, 0};
};

}  // namespace cafe
