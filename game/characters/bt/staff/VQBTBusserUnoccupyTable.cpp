/*
 * Gives up the busser's claim on a table, the counterpart of VQBTBusserOccupyTable.
 */
#include "game/characters/bt/staff/VQBTBusserUnoccupyTable.h"

#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserUnoccupyTable::DescribeFields(eng::bt::FieldBinder<VQBTBusserUnoccupyTable>& f) {
    f.Field("CurrentTable", &VQBTBusserUnoccupyTable::CurrentTable);
}

eng::bt::TaskStatus VQBTBusserUnoccupyTable::OnUpdate() {
    VQPfNPCStaffBusser* busser = _busser.Get();
    VQPfTableBase* table = CurrentTable.GetValue();
    if (!busser || !table) return S::Failure;
    // No chair index is passed: the table is given only the busser to identify the claim.
    return table->Staff_Unoccupy(busser) ? S::Success : S::Failure;
}

}  // namespace cafe
