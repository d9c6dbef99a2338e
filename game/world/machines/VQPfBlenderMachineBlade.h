#pragma once
// The blender blade, spun by a rotation animator on its own object.
#include "engine/core/Component.h"

namespace cafe {

class ObstacleRotationByOffset;

class VQPfBlenderMachineBlade : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void StartRotation();
    void StopRotation();
    void _KillTween();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<ObstacleRotationByOffset> _rotator;
};

}  // namespace cafe
