#pragma once
// The blender lid: opens and closes between two recorded poses.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQPfBlenderMachineLid : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // A duration of 0 or less jumps to the pose.
    void OpenLid(float duration);
    void CloseLid(float duration);
    void _KillTween();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void _VerifyAwake();
    void _MoveTo(eng::Vector3 position, eng::Quaternion rotation, float duration);

    eng::Ref<eng::Transform> _posOpened;
    eng::Vector3 _localPosClosed{0};
    eng::Vector3 _localPosOpened{0};
    eng::Quaternion _localRotClosed{1, 0, 0, 0};
    eng::Quaternion _localRotOpened{1, 0, 0, 0};
    bool _awakeVerified = false;
};

}  // namespace cafe
