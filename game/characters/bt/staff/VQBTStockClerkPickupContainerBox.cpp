/*
 * Checks that the box can be picked up, has the cached clerk take it, and records its former
 * position once the pickup has worked.
 */
#include "game/characters/bt/staff/VQBTStockClerkPickupContainerBox.h"

#include "engine/core/Transform.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkPickupContainerBox::DescribeFields(
    eng::bt::FieldBinder<VQBTStockClerkPickupContainerBox>& f) {
    f.Field("TargetContainerBox", &VQBTStockClerkPickupContainerBox::TargetContainerBox);
    f.Field("OriginalPickupPosition", &VQBTStockClerkPickupContainerBox::OriginalPickupPosition);
}

eng::bt::TaskStatus VQBTStockClerkPickupContainerBox::OnUpdate() {
    VQPfNPCStaffStockClerk* clerk = _clerk.Get();
    VQPfContainerBox* box = TargetContainerBox.GetValue();
    if (!clerk || !box || !box->CanPickUp()) return S::Failure;
    // Read before the pickup, since a carried box may no longer be where it stood.
    const eng::Vector3 position = box->transform()->position();
    if (!clerk->ContainerBox_Pickup(box)) return S::Failure;
    // An unset variable is skipped, so this output is optional.
    if (OriginalPickupPosition.IsSet()) OriginalPickupPosition.SetValue(position);
    return S::Success;
}

}  // namespace cafe
