/*
 * Holds a child task back until the plate's wait line has room, then keeps a point of that line
 * while the child runs. CanExecute tests for room, OnChildStarted takes the point and remembers
 * the line, and OnEnd gives the point back. The _executing flag links these steps: it stops a
 * second start and tells OverrideStatus when the child's own status counts.
 */
#include "game/characters/bt/customer/visit/VQBTCustomerLimitedWaitLine.h"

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

void VQBTCustomerLimitedWaitLine::DescribeFields(eng::bt::FieldBinder<VQBTCustomerLimitedWaitLine>& f) {
    f.Field("CurrentPurchasePlate", &VQBTCustomerLimitedWaitLine::CurrentPurchasePlate);
}

VQCustomerWaitLine* VQBTCustomerLimitedWaitLine::_Line() const {
    VQPfPlateBase* plate = CurrentPurchasePlate.GetValue();
    // With no plate, or a plate without a container, there is no line. CanExecute then answers
    // false, so the task waits just as it does for a full line.
    if (!plate || !plate->PlateContainerRef) return nullptr;
    return plate->WaitLine();
}

bool VQBTCustomerLimitedWaitLine::CanExecute() const {
    // One start per run: the flag stays set until OnEnd, so the child is not started again after
    // it finishes.
    if (_executing) return false;
    VQCustomerWaitLine* line = _Line();
    return line && !line->IsFull();
}

void VQBTCustomerLimitedWaitLine::OnChildStarted() {
    _executing = true;
    if (VQCustomerWaitLine* line = _Line()) {
        // Takes the point under the customer's game object, the same key OnEnd uses to release it.
        line->OccupyPoint(gameObject());
        // Remembered because CurrentPurchasePlate may name another plate by the time the task
        // ends; the point must go back to the line it came from.
        _occupiedLine = line;
    }
}

eng::bt::TaskStatus VQBTCustomerLimitedWaitLine::OverrideStatus(eng::bt::TaskStatus status) {
    // Before the child has started, its status says nothing useful, so Running keeps the tree on
    // this task and CanExecute can be asked again.
    return _executing ? status : S::Running;
}

void VQBTCustomerLimitedWaitLine::OnEnd() {
    // Null when the run ended before a point was taken, for example while the line was still full.
    if (VQCustomerWaitLine* line = _occupiedLine.Get()) line->UnoccupyPoint(gameObject());
    _occupiedLine = nullptr;
    _executing = false;
}

}  // namespace cafe
