#pragma once
// Walks the NPC to where a transform stood when the walk began (a target that moves later is not
// followed), then optionally turns and places it exactly. Without agent or target it keeps
// running: graphs race long walks against a timeout.
#include "game/characters/bt/common/VQBTNPCMoveBase.h"

namespace cafe {

class VQBTMoveToTransform : public VQBTNPCMoveBase {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTMoveToTransform>& f);
    enum class _VQMoveStatus : int32_t { Moving = 0, FinalMove = 1 };
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override;
    bool IsDestinationSet() const { return _isDestinationSet; }
    eng::bt::SharedTransform TargetDestination;
    bool _setTargetHeightWithAgent = true;
    eng::bt::SharedBool OverrideStopDistance{false};
    eng::bt::SharedFloat StopDistance{0.8f};
    eng::bt::SharedBool PlaceInExactPosition{false};

private:
    float _StopDistance() const;
    bool _TrySetDestination(eng::Vector3 point);
    eng::bt::TaskStatus _MovingStep();
    eng::bt::TaskStatus _FinalStep();

    eng::Vector3 _targetDestination{0};
    eng::Vector3 _currentDestination{0};
    _VQMoveStatus _moveStatus = _VQMoveStatus::Moving;
    bool _isDestinationSet = false;
    float _finalMoveStartTime = 0;
    float _finalMoveDuration = 0.2f;
    eng::Quaternion _startRotation = eng::Math::Identity();
    eng::Quaternion _endRotation = eng::Math::Identity();
    eng::Vector3 _startPosition{0};
    eng::Vector3 _endPosition{0};
};

}  // namespace cafe
