/*
 * Turns the NPC on the spot to face its table. OnStart captures the current rotation and works out
 * the facing one, and OnUpdate blends between them by elapsed time. The end rotation is worked out
 * once, so a table that moves during the turn is not followed.
 */
#include "game/characters/bt/common/VQBTLookAtTheTable.h"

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

void VQBTLookAtTheTable::DescribeFields(eng::bt::FieldBinder<VQBTLookAtTheTable>& f) {
    f.Field("CurrentTable", &VQBTLookAtTheTable::CurrentTable);
}

void VQBTLookAtTheTable::OnStart() {
    _startRotation = transform()->rotation();
    _endRotation = _startRotation;
    if (VQPfTableBase* table = CurrentTable.GetValue()) {
        eng::Vector3 target = table->transform()->position();
        // Levelled to the NPC's own height, so the turn is pure yaw and a lower or higher table
        // does not tilt the body.
        target.y = transform()->position().y;
        const eng::Vector3 dir = target - transform()->position();
        // A table straight above or below leaves no direction to face, so the start rotation stays
        // as the end one.
        if (!eng::Math::IsApproximatelyZero(dir)) _endRotation = eng::Math::LookRotation(dir);
    }
    _startTime = Now();
}

eng::bt::TaskStatus VQBTLookAtTheTable::OnUpdate() {
    if (!CurrentTable.GetValue()) return S::Failure;
    const float elapsed = Now() - _startTime;
    if (elapsed < kLookDuration) {
        // At 0.05 s the blend is 0.05 / 0.2 = 0.25 of the way.
        transform()->SetRotation(eng::Math::Nlerp(_startRotation, _endRotation, elapsed / kLookDuration));
        return S::Running;
    }
    // Frames rarely land exactly on the duration, so the exact end rotation is written last.
    transform()->SetRotation(_endRotation);
    return S::Success;
}

}  // namespace cafe
