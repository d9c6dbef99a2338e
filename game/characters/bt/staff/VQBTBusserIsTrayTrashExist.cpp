/*
 * Checks the chosen chair for trash, using the table and chair index held in shared variables.
 */
#include "game/characters/bt/staff/VQBTBusserIsTrayTrashExist.h"

#include "game/world/tables/VQPfTableBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserIsTrayTrashExist::DescribeFields(eng::bt::FieldBinder<VQBTBusserIsTrayTrashExist>& f) {
    f.Field("CurrentTable", &VQBTBusserIsTrayTrashExist::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTBusserIsTrayTrashExist::CurrentChairIndex);
}

eng::bt::TaskStatus VQBTBusserIsTrayTrashExist::OnUpdate() {
    const VQPfTableBase* table = CurrentTable.GetValue();
    const int chair = CurrentChairIndex.GetValue();
    // The tests run left to right, so a null table or a chair index of -1 fails before
    // HasTrayTrash is called.
    return table && chair >= 0 && table->HasTrayTrash(chair) ? S::Success : S::Failure;
}

}  // namespace cafe
