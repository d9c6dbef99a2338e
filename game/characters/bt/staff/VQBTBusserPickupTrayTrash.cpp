#include "game/characters/bt/staff/VQBTBusserPickupTrayTrash.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserPickupTrayTrash::DescribeFields(eng::bt::FieldBinder<VQBTBusserPickupTrayTrash>& f) {
    f.Field("CurrentTable", &VQBTBusserPickupTrayTrash::CurrentTable);
    f.Field("CurrentChairIndex", &VQBTBusserPickupTrayTrash::CurrentChairIndex);
    f.Field("CurrentTrayTrash", &VQBTBusserPickupTrayTrash::CurrentTrayTrash);
}

eng::bt::TaskStatus VQBTBusserPickupTrayTrash::OnUpdate() {
    VQPfNPCStaffBusser* busser = _busser.Get();
    if (!busser || !CurrentTable.GetValue() || CurrentChairIndex.GetValue() < 0) return S::Failure;
    // The busser works on its own fields, which the graph binds to these variables.
    if (!busser->TrayTrash_PickUp()) return S::Failure;
    CurrentTrayTrash.SetValue(busser->CurrentTrayTrash());
    return S::Success;
}

}  // namespace cafe
