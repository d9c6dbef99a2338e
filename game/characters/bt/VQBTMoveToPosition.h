#pragma once
// Walks the NPC to a point with its navigation agent, following the point while it moves, then
// turns it to the given rotation.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/VQSharedTypes.h"

namespace cafe {

class VQBTMoveToPosition : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTMoveToPosition>& f);
    enum class _VQMoveStatus : int32_t { Moving = 0, LookForward = 1 };
    void OnAwake() override;
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnReset() override { _moveStatus = _VQMoveStatus::Moving; }
    eng::bt::SharedVector3 TargetPoition;
    eng::bt::SharedVector3 TargetRotation;
    eng::bt::SharedBool LookForwardOnArrival{true};
    eng::bt::SharedFloat DampenLookForward{8.f};
    eng::bt::SharedBool PlayAnim{false};
    VQSharedNPCAnimType AnimTypeOnStop;
    VQSharedNPCAnimType AnimTypeOnWalk;
    eng::bt::SharedBool DisableNavMeshAgentOnArribal{true};

private:
    void _PlayAnim(VQNPCAnimType type);
    void _Stop();
    eng::bt::TaskStatus _MovingStep();
    eng::bt::TaskStatus _TurningStep();

    eng::Ref<eng::NavMeshAgent> _agent;
    eng::Vector3 _currentDestination{0};
    _VQMoveStatus _moveStatus = _VQMoveStatus::Moving;
    eng::Ref<VQPfNPCBase> _npc;
};

}  // namespace cafe
