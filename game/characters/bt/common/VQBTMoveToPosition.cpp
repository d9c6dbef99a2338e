/*
 * Drives a walk in two phases held in _moveStatus. OnStart sends the agent off and plays the walk
 * animation, then OnUpdate runs the moving step until the agent arrives. Arrival ends the task at
 * once, or switches to the turning step when LookForwardOnArrival is set. Both endings call _Stop
 * before they report success.
 */
#include "game/characters/bt/common/VQBTMoveToPosition.h"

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

void VQBTMoveToPosition::DescribeFields(eng::bt::FieldBinder<VQBTMoveToPosition>& f) {
    f.Field("TargetPoition", &VQBTMoveToPosition::TargetPoition);
    f.Field("TargetRotation", &VQBTMoveToPosition::TargetRotation);
    DescribeMoveFields(f);
}

void VQBTMoveToPosition::OnAwake() {
    VQBTNPCMoveBase::OnAwake();
    _moveStatus = _VQMoveStatus::Moving;
}

void VQBTMoveToPosition::OnStart() {
    eng::NavMeshAgent* agent = _agent.Get();
    // Without an agent nothing is started, and the first OnUpdate reports the failure.
    if (!agent) return;
    _currentDestination = TargetPoition.GetValue();
    // Enabled first, so that the destination goes to an active agent.
    if (!agent->enabled()) agent->SetEnabled(true);
    agent->SetDestination(_currentDestination);
    _PlayAnim(AnimTypeOnWalk.GetValue());
}

eng::bt::TaskStatus VQBTMoveToPosition::OnUpdate() {
    if (!_agent) return S::Failure;
    switch (_moveStatus) {
        case _VQMoveStatus::LookForward:
            return _TurningStep();
        case _VQMoveStatus::Moving:
            return _MovingStep();
    }
    return S::Failure;
}

eng::bt::TaskStatus VQBTMoveToPosition::_MovingStep() {
    eng::NavMeshAgent* agent = _agent.Get();
    const eng::Vector3 target = TargetPoition.GetValue();
    // The squared length is compared, so 1e-10 means a shift of 0.00001 units. Smaller jitter does
    // not cost a new path, while a real move of the target redirects the agent.
    if (eng::Math::SqrMagnitude(target - _currentDestination) >= 1e-10f) {
        _currentDestination = target;
        agent->SetDestination(_currentDestination);
    }
    // A pending path has no dependable remaining distance yet, so arrival is not judged until it
    // is ready. This also covers the update in which the destination has just changed.
    if (!agent->enabled() || agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance())
        return S::Running;
    if (!LookForwardOnArrival.GetValue()) {
        _Stop();
        return S::Success;
    }
    // The turn begins on the next update, and _Stop waits until it is finished.
    _moveStatus = _VQMoveStatus::LookForward;
    return S::Running;
}

eng::bt::TaskStatus VQBTMoveToPosition::_TurningStep() {
    const eng::Quaternion target = eng::Math::Euler(TargetRotation.GetValue());
    const float factor = MyHelper::DampenFactor(DampenLookForward.GetValue(), DeltaTime());
    const eng::Quaternion rotation = eng::Math::Nlerp(transform()->rotation(), target, factor);
    // Each update covers only a fraction of what is left, so the last degree is snapped to end the
    // turn. With a factor of 0.5, 40 degrees left become 20 and the turn goes on, while 1.6 become
    // 0.8 and it ends.
    if (eng::Math::Angle(rotation, target) > 1.f) {
        transform()->SetRotation(rotation);
        return S::Running;
    }
    transform()->SetRotation(target);
    // OnStart does not touch the status, so it is put back here for the next run to begin with
    // walking.
    _moveStatus = _VQMoveStatus::Moving;
    _Stop();
    return S::Success;
}

}  // namespace cafe
