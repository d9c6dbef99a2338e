/*
 * Tells the tree whether the chosen table stands still, so that cleaning can go on.
 */
#include "game/characters/bt/staff/VQBTBusserCanCleanTable.h"

#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserCanCleanTable::DescribeFields(eng::bt::FieldBinder<VQBTBusserCanCleanTable>& f) {
    f.Field("CurrentTable", &VQBTBusserCanCleanTable::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTBusserCanCleanTable::CurrentChairIndex);
}

eng::bt::TaskStatus VQBTBusserCanCleanTable::OnUpdate() {
    const VQPfTableBase* table = CurrentTable.GetValue();
    // A missing table fails the same way as one being moved, so the table is not asked anything
    // through a null pointer.
    return table && !table->IsRelocating() ? S::Success : S::Failure;
}

}  // namespace cafe
