/*
 * Puts a customer at the tail of the line for its target desk type and hands the result on through
 * shared values: the line, the customer's index in it and, if asked, the point to walk to. OnStart
 * starts the clock and finds the customer; OnUpdate then tries on each tick until it gets a point,
 * fails or runs out of time. The old line is given up only after a place in the new one is won, so
 * a customer waiting for room keeps its earlier place.
 */
#include "game/characters/bt/common/VQBTNPCFrontDeskOccupy.h"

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

void VQBTNPCFrontDeskOccupy::DescribeFields(eng::bt::FieldBinder<VQBTNPCFrontDeskOccupy>& f) {
    f.Field("PurchaseRecipe", &VQBTNPCFrontDeskOccupy::PurchaseRecipe);
    f.Field("PurchaseFrontRecipe", &VQBTNPCFrontDeskOccupy::PurchaseFrontRecipe);
    f.Field("CurrentWaitLine", &VQBTNPCFrontDeskOccupy::CurrentWaitLine);
    f.Field("CurrentWaitLineIndex", &VQBTNPCFrontDeskOccupy::CurrentWaitLineIndex);
    f.Field("SetMoveDestinationAfterOccupy", &VQBTNPCFrontDeskOccupy::SetMoveDestinationAfterOccupy);
    f.Field("MoveDestination", &VQBTNPCFrontDeskOccupy::MoveDestination);
}

void VQBTNPCFrontDeskOccupy::OnStart() {
    // The clock restarts with each start, so a new attempt gets the full waiting time.
    _checkStartTime = Now();
    _customer = GetComponent<VQPfNPCCustomer>();
}

eng::bt::TaskStatus VQBTNPCFrontDeskOccupy::OnUpdate() {
    VQPfNPCCustomer* customer = _customer.Get();
    if (!CurrentWaitLine.IsSet() || !customer) return S::Failure;
    VQPfCashierDeskBase* desk = VQBTLookup::Desk(customer->TargetCashierDeskType());
    VQCustomerWaitLine* line = desk ? desk->WaitLine() : nullptr;
    if (!line) return S::Failure;
    // Read before CurrentWaitLine is overwritten below, else the old line could no longer be
    // released.
    VQCustomerWaitLine* previous = CurrentWaitLine.GetValue();
    if (eng::Transform* point = line->OccupyTail(gameObject())) {
        CurrentWaitLine.SetValue(line);
        CurrentWaitLineIndex.SetValue(line->GetOccupyedPointIndex(gameObject()));
        if (SetMoveDestinationAfterOccupy.GetValue()) {
            if (!MoveDestination.IsSet()) return S::Failure;
            MoveDestination.SetValue(point);
        }
        // Never release the point just taken when the desk's line was already held.
        if (previous && previous != line) previous->UnoccupyPoint(gameObject());
        return S::Success;
    }
    // No room. A customer without goods fails at once; one with goods retries until
    // kMaxWaitForRoom is up, so a start at 100 s still runs at 119 s and fails at 120 s.
    const VQRecipeTypeList goods = PurchaseRecipe.GetValue();
    if (!goods || goods->empty()) return S::Failure;
    return Now() - _checkStartTime >= kMaxWaitForRoom ? S::Failure : S::Running;
}

}  // namespace cafe
