/*
 * Has the busser throw away its trash once busser, trash and can are all known.
 */
#include "game/characters/bt/staff/VQBTBusserTrashTrayTrash.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTBusserTrashTrayTrash::DescribeFields(eng::bt::FieldBinder<VQBTBusserTrashTrayTrash>& f) {
    f.Field("CurrentTrayTrash", &VQBTBusserTrashTrayTrash::CurrentTrayTrash);
    f.Field("TargetTrashCan", &VQBTBusserTrashTrayTrash::TargetTrashCan);
}

eng::bt::TaskStatus VQBTBusserTrashTrayTrash::OnUpdate() {
    VQPfNPCStaffBusser* busser = _busser.Get();
    VQPfTrashCanBase* can = TargetTrashCan.GetValue();
    // The trash variable is only tested for being set; the busser is given just the can and works
    // on the trash it holds itself.
    if (!busser || !CurrentTrayTrash.GetValue() || !can) return S::Failure;
    return busser->TrayTrash_Trash(can) ? S::Success : S::Failure;
}

}  // namespace cafe
