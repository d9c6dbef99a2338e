/*
 * Claims the chosen chair by passing the busser and the chair index to the table, which decides
 * whether the claim holds.
 */
#include "game/characters/bt/staff/VQBTBusserOccupyTable.h"

#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserOccupyTable::DescribeFields(eng::bt::FieldBinder<VQBTBusserOccupyTable>& f) {
    f.Field("CurrentTable", &VQBTBusserOccupyTable::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTBusserOccupyTable::CurrentChairIndex);
}

eng::bt::TaskStatus VQBTBusserOccupyTable::OnUpdate() {
    VQPfNPCStaffBusser* busser = _busser.Get();
    VQPfTableBase* table = CurrentTable.GetValue();
    if (!busser || !table) return S::Failure;
    // A refused claim fails the task at once; it does not wait for the chair.
    return table->Staff_Occupy(busser, CurrentChairIndex.GetValue()) ? S::Success : S::Failure;
}

}  // namespace cafe
