#pragma once
// Walks the NPC to a point with its navigation agent, following the point while it moves, then
// turns it to the given rotation.
#include "game/characters/bt/common/VQBTNPCMoveBase.h"

namespace cafe {

class VQBTMoveToPosition : public VQBTNPCMoveBase {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTMoveToPosition>& f);
    enum class _VQMoveStatus : int32_t { Moving = 0, LookForward = 1 };
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override { _moveStatus = _VQMoveStatus::Moving; }
    eng::bt::SharedVector3 TargetPoition;
    eng::bt::SharedVector3 TargetRotation;

private:
    eng::bt::TaskStatus _MovingStep();
    eng::bt::TaskStatus _TurningStep();

    eng::Vector3 _currentDestination{0};
    _VQMoveStatus _moveStatus = _VQMoveStatus::Moving;
};

}  // namespace cafe
