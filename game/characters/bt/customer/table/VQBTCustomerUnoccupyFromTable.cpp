/*
 * Gives up the customer's chair, turns the tray into trash when asked and clears the shared seat
 * variables, all in one tick. Whether the chair was the customer's own is noted before the release
 * and used after it, so the order of these steps matters.
 */
#include "game/characters/bt/customer/table/VQBTCustomerUnoccupyFromTable.h"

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

void VQBTCustomerUnoccupyFromTable::DescribeFields(eng::bt::FieldBinder<VQBTCustomerUnoccupyFromTable>& f) {
    f.Field("OccupyingTable", &VQBTCustomerUnoccupyFromTable::OccupyingTable);
    f.Field("OccupyingTableChairIndex", &VQBTCustomerUnoccupyFromTable::OccupyingTableChairIndex);
    f.Field("TipOnTable", &VQBTCustomerUnoccupyFromTable::TipOnTable);
    f.Field("LeaveTrash", &VQBTCustomerUnoccupyFromTable::LeaveTrash);
}

eng::bt::TaskStatus VQBTCustomerUnoccupyFromTable::OnUpdate() {
    VQPfNPCCustomer* customer = _customer.Get();
    VQPfTableBase* table = OccupyingTable.GetValue();
    const int chair = OccupyingTableChairIndex.GetValue();
    // Comes before any change, so a failure leaves the chair, the tray and the shared variables as
    // they were.
    if (!customer || !table || chair < 0) return S::Failure;
    // Must be read before the release, which ends the customer's hold and would make the test
    // false. If another diner has the chair by now, this is false and the tray there stays as it
    // is.
    const bool own = table->IsChairOccupiedBy(chair, customer);
    // The chair was taken through the stock manager in VQBTCustomerOccupyEmptyTable, so it is
    // given back the same way; without a manager the table is told directly.
    if (VQGameManagerStock* stock = VQBTLookup::Stock()) {
        stock->UnoccupyCustomerFromTable(table, chair, customer);
    } else {
        table->UnOccupyCustomer(chair, customer);
    }
    // The tray left is this customer's only while the chair was its own.
    if (own && LeaveTrash.GetValue()) table->ChangeTrayToTrash(chair, TipOnTable.GetValue(), true);
    // Stood up: the seat is no longer the customer's, so its clean-up leaves it alone.
    OccupyingTable.SetValue(nullptr);
    // With a null table and -1, a second run on the same variables stops at the check at the top
    // instead of releasing the chair twice.
    OccupyingTableChairIndex.SetValue(-1);
    return S::Success;
}

}  // namespace cafe
