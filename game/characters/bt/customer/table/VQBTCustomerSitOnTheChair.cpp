/*
 * Moves the customer from where it stands to its seat by linear interpolation over
 * SittingDuration. OnStart records the time and both end points, and OnUpdate works out the
 * position from them on each tick, so the path stays fixed even if the target moves meanwhile. A
 * table that is being relocated ends the slide with a failure.
 */
#include "game/characters/bt/customer/table/VQBTCustomerSitOnTheChair.h"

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

void VQBTCustomerSitOnTheChair::DescribeFields(eng::bt::FieldBinder<VQBTCustomerSitOnTheChair>& f) {
    f.Field("CurrentTable", &VQBTCustomerSitOnTheChair::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTCustomerSitOnTheChair::CurrentChairIndex);
    f.Field("TargetPosition", &VQBTCustomerSitOnTheChair::TargetPosition);
    f.Field("SittingDuration", &VQBTCustomerSitOnTheChair::SittingDuration);
}

void VQBTCustomerSitOnTheChair::OnStart() {
    eng::Transform* target = TargetPosition.GetValue();
    VQPfNPCCustomer* customer = _customer.Get();
    // Leaves the old time and end points in place; OnUpdate checks the customer and target again
    // before it moves anything.
    if (!target || !customer) return;
    _startTime = Now();
    _startPosition = customer->transform()->position();
    _endPosition = target->position();
}

eng::bt::TaskStatus VQBTCustomerSitOnTheChair::OnUpdate() {
    VQPfTableBase* table = CurrentTable.GetValue();
    VQPfNPCCustomer* customer = _customer.Get();
    if (!table || !customer) return S::Failure;
    if (table->IsRelocating()) {
        // Released before failing, so the chair is not left held by a customer that never finished
        // sitting down.
        table->UnOccupyCustomer(CurrentChairIndex.GetValue(), customer);
        return S::Failure;
    }
    if (!TargetPosition.GetValue()) return S::Failure;
    const float t = Now() - _startTime;
    const float duration = SittingDuration.GetValue();
    // The share of the slide done, clamped so that a late tick cannot overshoot the seat. With a
    // duration of 0.5, a time of 0.2 gives 0.4, and 0.7 gives 1 instead of 1.4.
    const float a = duration > 0 ? eng::Math::Clamp01(t / duration) : 0.f;
    customer->transform()->SetPosition(_startPosition + (_endPosition - _startPosition) * a);
    // Tested after the position is written, so with a positive duration the tick that succeeds has
    // also put the customer at the end point.
    return t >= duration ? S::Success : S::Running;
}

}  // namespace cafe
