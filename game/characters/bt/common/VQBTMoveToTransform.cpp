/*
 * Walks the NPC to a transform and can then ease it into that transform's exact position, rotation
 * or both. OnStart asks for a path, and the moving step repeats the request on later updates while
 * _isDestinationSet is false. On arrival the task either succeeds or records the start and end
 * poses and hands over to the final step, which blends by time. Once a destination is accepted the
 * walk does not follow a moving target, though the end pose is read afresh on arrival.
 */
#include "game/characters/bt/common/VQBTMoveToTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimCustomer.h"
#include "game/characters/bt/common/VQBTLookup.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTray.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/desks/VQPfPaymentMethod.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableChairBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTMoveToTransform::DescribeFields(eng::bt::FieldBinder<VQBTMoveToTransform>& f) {
    f.Field("TargetDestination", &VQBTMoveToTransform::TargetDestination);
    f.Field("_setTargetHeightWithAgent", &VQBTMoveToTransform::_setTargetHeightWithAgent);
    f.Field("OverrideStopDistance", &VQBTMoveToTransform::OverrideStopDistance);
    f.Field("StopDistance", &VQBTMoveToTransform::StopDistance);
    f.Field("PlaceInExactPosition", &VQBTMoveToTransform::PlaceInExactPosition);
    DescribeMoveFields(f);
}

void VQBTMoveToTransform::OnAwake() {
    VQBTNPCMoveBase::OnAwake();
    _moveStatus = _VQMoveStatus::Moving;
}

// Serves both the test for being close already and the arrival test, so the two agree. The
// override is applied here alone and is not written to the agent's own stopping distance.
float VQBTMoveToTransform::_StopDistance() const {
    if (OverrideStopDistance.GetValue()) return StopDistance.GetValue();
    eng::NavMeshAgent* agent = _agent.Get();
    return agent ? agent->stoppingDistance() : 0.f;
}

// True lets the arrival test run, and false makes the moving step try again. With a stop distance
// of 0.5 and a point 0.3 away, no path is requested and the result is true.
bool VQBTMoveToTransform::_TrySetDestination(eng::Vector3 point) {
    eng::NavMeshAgent* agent = _agent.Get();
    if (!agent) return false;
    if (eng::Math::Distance(transform()->position(), point) <= _StopDistance()) {
        // Close enough already: no path, so the arrival test reads a remaining distance of 0.
        agent->ResetPath();
        return true;
    }
    return agent->SetDestination(point);
}

void VQBTMoveToTransform::OnStart() {
    // Cleared before the early return below, so a run that starts without a target does not count
    // an earlier destination as its own.
    _isDestinationSet = false;
    _moveStatus = _VQMoveStatus::Moving;
    eng::NavMeshAgent* agent = _agent.Get();
    eng::Transform* target = TargetDestination.GetValue();
    if (!agent || !target) return;
    _targetDestination = target->position();
    // Taking the NPC's height keeps a difference in level out of the distance measured in
    // _TrySetDestination.
    if (_setTargetHeightWithAgent) _targetDestination.y = transform()->position().y;
    _currentDestination = _targetDestination;
    if (!agent->enabled()) agent->SetEnabled(true);
    _isDestinationSet = _TrySetDestination(_currentDestination);
    if (_isDestinationSet) _PlayAnim(AnimTypeOnWalk.GetValue());
}

eng::bt::TaskStatus VQBTMoveToTransform::OnUpdate() {
    // A missing agent or target makes the task wait rather than fail, so the branch stays here
    // until both are present or the tree ends it.
    if (!_agent || !TargetDestination.IsSet()) return S::Running;
    switch (_moveStatus) {
        case _VQMoveStatus::FinalMove:
            return _FinalStep();
        case _VQMoveStatus::Moving:
            return _MovingStep();
    }
    return S::Running;
}

eng::bt::TaskStatus VQBTMoveToTransform::_MovingStep() {
    eng::NavMeshAgent* agent = _agent.Get();
    // The walk animation starts only once a destination is accepted. Even then this update returns
    // Running, which leaves the arrival test to the next one.
    if (!_isDestinationSet) {
        if (eng::Transform* target = TargetDestination.GetValue()) {
            _currentDestination = target->position();
            if (!agent->enabled()) agent->SetEnabled(true);
            _isDestinationSet = _TrySetDestination(_currentDestination);
            if (_isDestinationSet) _PlayAnim(AnimTypeOnWalk.GetValue());
        }
        return S::Running;
    }
    if (!agent->enabled() || agent->pathPending() || agent->remainingDistance() > _StopDistance())
        return S::Running;
    // Drops the path so the agent has nothing left to steer along while the final step writes the
    // transform directly.
    agent->ResetPath();
    if (!LookForwardOnArrival.GetValue() && !PlaceInExactPosition.GetValue()) {
        _Stop();
        return S::Success;
    }
    _moveStatus = _VQMoveStatus::FinalMove;
    _finalMoveStartTime = Now();
    _startRotation = transform()->rotation();
    _startPosition = transform()->position();
    eng::Transform* target = TargetDestination.GetValue();
    // A target lost by now leaves the NPC's own pose as the end pose, so the final move changes
    // nothing but still runs its time.
    _endRotation = target ? target->rotation() : _startRotation;
    _endPosition = target ? target->position() : _startPosition;
    return S::Running;
}

eng::bt::TaskStatus VQBTMoveToTransform::_FinalStep() {
    const float elapsed = Now() - _finalMoveStartTime;
    // With a duration of 0.4 s, 0.1 s elapsed gives 0.25. A duration of zero avoids the division,
    // and the blend below is skipped so the end pose is set at once.
    const float t = _finalMoveDuration > 0 ? eng::Math::Clamp01(elapsed / _finalMoveDuration) : 0.f;
    if (elapsed < _finalMoveDuration) {
        if (LookForwardOnArrival.GetValue())
            transform()->SetRotation(eng::Math::Nlerp(_startRotation, _endRotation, t));
        if (PlaceInExactPosition.GetValue())
            transform()->SetPosition(eng::Math::Lerp(_startPosition, _endPosition, t));
        return S::Running;
    }
    // Writes the exact end values, since the last blended frame normally falls short of 1. Each
    // part is applied only if its own option is on.
    if (LookForwardOnArrival.GetValue()) transform()->SetRotation(_endRotation);
    if (PlaceInExactPosition.GetValue()) transform()->SetPosition(_endPosition);
    _moveStatus = _VQMoveStatus::Moving;
    _Stop();
    return S::Success;
}

// The _isDestinationSet flag needs no clearing here, because OnStart clears it before each walk.
void VQBTMoveToTransform::OnReset() {
    _moveStatus = _VQMoveStatus::Moving;
    _currentDestination = eng::Vector3{0};
}

}  // namespace cafe
