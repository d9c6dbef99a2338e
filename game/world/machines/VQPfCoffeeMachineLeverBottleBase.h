#pragma once
// The coffee machine's bottles (chocolate syrup, cinnamon): each tilts over the drink from its rest
// pose, tops it after the mix and tilts back.
#include "engine/core/Math.h"
#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

namespace cafe {

class VQPfCoffeeMachineLeverBottleBase : public VQPfBeverageMachineLeverBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float _duration = 0.5f;

    void _KillTween() override;

protected:
    void _RestPose() override;
    // Moves to the pouring point (in the bottle's own frame) and tilts; false without a point.
    bool _TiltToPouringPoint();
    // Back to the rest pose over the tilt's duration.
    void _TiltBack();

private:
    eng::Ref<eng::Transform> _pouringPoint;
    eng::Vector3 _puringLocalAngle{0, 0, -170};
    eng::Vector3 _posFromInLocal{0};
    eng::Vector3 _angleLocalFrom{0};
};

}  // namespace cafe
