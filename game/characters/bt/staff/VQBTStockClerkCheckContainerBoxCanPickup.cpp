/*
 * Answers within one update from the box's own CanPickUp, reading the shared variable afresh each
 * time.
 */
#include "game/characters/bt/staff/VQBTStockClerkCheckContainerBoxCanPickup.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkCheckContainerBoxCanPickup::DescribeFields(
    eng::bt::FieldBinder<VQBTStockClerkCheckContainerBoxCanPickup>& f) {
    f.Field("TargetContainerBox", &VQBTStockClerkCheckContainerBoxCanPickup::TargetContainerBox);
}

eng::bt::TaskStatus VQBTStockClerkCheckContainerBoxCanPickup::OnUpdate() {
    const VQPfContainerBox* box = TargetContainerBox.GetValue();
    // A null box fails here before CanPickUp is reached.
    return box && box->CanPickUp() ? S::Success : S::Failure;
}

}  // namespace cafe
