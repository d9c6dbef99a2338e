/*
 * Asks the clerk cached in OnAwake to drop its box and turns the returned bool into Success or
 * Failure.
 */
#include "game/characters/bt/staff/VQBTStockClerkDropContainerBox.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkDropContainerBox::DescribeFields(eng::bt::FieldBinder<VQBTStockClerkDropContainerBox>& f) {
    f.Field("HoldingContainerBox", &VQBTStockClerkDropContainerBox::HoldingContainerBox);
}

eng::bt::TaskStatus VQBTStockClerkDropContainerBox::OnUpdate() {
    VQPfNPCStaffStockClerk* clerk = _clerk.Get();
    // The shared box is only a gate here, since ContainerBox_Drop takes no box.
    if (!clerk || !HoldingContainerBox.GetValue()) return S::Failure;
    return clerk->ContainerBox_Drop() ? S::Success : S::Failure;
}

}  // namespace cafe
