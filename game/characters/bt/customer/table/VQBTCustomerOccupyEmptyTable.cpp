/*
 * Asks the stock manager for a chair and passes the result to the tree through shared variables,
 * all in one tick. The variables are written only after a chair has been taken, so a failure
 * leaves their earlier values in place. Table and chair index form a pair: the index means nothing
 * without its table.
 */
#include "game/characters/bt/customer/table/VQBTCustomerOccupyEmptyTable.h"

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

void VQBTCustomerOccupyEmptyTable::DescribeFields(eng::bt::FieldBinder<VQBTCustomerOccupyEmptyTable>& f) {
    f.Field("OccupyingTable", &VQBTCustomerOccupyEmptyTable::OccupyingTable);
    f.Field("OccupyingTableChairIndex", &VQBTCustomerOccupyEmptyTable::OccupyingTableChairIndex);
    f.Field("SetDestinationOnSuccess", &VQBTCustomerOccupyEmptyTable::SetDestinationOnSuccess);
    f.Field("TargetDestination", &VQBTCustomerOccupyEmptyTable::TargetDestination);
}

eng::bt::TaskStatus VQBTCustomerOccupyEmptyTable::OnUpdate() {
    VQPfNPCCustomer* customer = _customer.Get();
    VQGameManagerStock* stock = VQBTLookup::Stock();
    // Checked before the request, so failing here takes no chair.
    if (!customer || !stock) return S::Failure;
    // These starting values stand for no seat; the call below fills in both.
    VQPfTableBase* table = nullptr;
    int chair = -1;
    // A true result without a table also counts as failure, since the table is used below.
    if (!stock->TryOccupyTableByCustomer(customer, table, chair) || !table) return S::Failure;
    OccupyingTable.SetValue(table);
    OccupyingTableChairIndex.SetValue(chair);
    // The sitting point belongs to the chair just taken. With the flag off, TargetDestination
    // keeps its old value and the task still succeeds.
    if (SetDestinationOnSuccess.GetValue()) TargetDestination.SetValue(table->GetCustomerSittingPoint(chair));
    return S::Success;
}

}  // namespace cafe
