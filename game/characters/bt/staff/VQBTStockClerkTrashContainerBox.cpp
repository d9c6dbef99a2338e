/*
 * Has the cached clerk throw its box into the target can within one update, once clerk, box and
 * can are all present. The clerk is handed only the can; the box serves for the checks.
 */
#include "game/characters/bt/staff/VQBTStockClerkTrashContainerBox.h"

#include "game/world/objects/VQPfContainerSpace.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkTrashContainerBox::DescribeFields(
    eng::bt::FieldBinder<VQBTStockClerkTrashContainerBox>& f) {
    f.Field("HoldingContainerBox", &VQBTStockClerkTrashContainerBox::HoldingContainerBox);
    f.Field("TargetTrashCan", &VQBTStockClerkTrashContainerBox::TargetTrashCan);
}

eng::bt::TaskStatus VQBTStockClerkTrashContainerBox::OnUpdate() {
    VQPfNPCStaffStockClerk* clerk = _clerk.Get();
    const VQPfContainerBox* box = HoldingContainerBox.GetValue();
    VQPfTrashCanBase* can = TargetTrashCan.GetValue();
    if (!clerk || !box || !can) return S::Failure;
    // Stock still inside blocks the throw; a box without a container space passes as empty.
    if (const VQPfContainerSpace* space = box->ContainerSpace(); space && !space->IsEmpty())
        return S::Failure;
    return clerk->ContainerBox_Trash(can) ? S::Success : S::Failure;
}

}  // namespace cafe
