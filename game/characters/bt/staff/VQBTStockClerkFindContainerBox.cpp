#include "game/characters/bt/staff/VQBTStockClerkFindContainerBox.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkFindContainerBox::DescribeFields(eng::bt::FieldBinder<VQBTStockClerkFindContainerBox>& f) {
    f.Field("TargetContainerBox", &VQBTStockClerkFindContainerBox::TargetContainerBox);
}

eng::bt::TaskStatus VQBTStockClerkFindContainerBox::OnUpdate() {
    // A box still promised to this clerk and never picked up is from a fetch that gave up on the
    // way (no path, the walk timed out): left reserved, no clerk would ever carry it.
    if (VQPfContainerBox* last = TargetContainerBox.GetValue(); last && last->IsBoxReserved() && !last->IsBoxHeld())
        last->SetIsBoxReserved(false);
    TargetContainerBox.SetValue(nullptr);
    VQGameManagerStock* stock = VQBTLookup::Stock();
    VQPfContainerBox* box = stock ? stock->FindContainerBoxToCarry() : nullptr;
    if (!box) return S::Failure;
    const VQPfContainerSpace* space = box->ContainerSpace();
    if (space && !space->IsEmpty() && !stock->FindPlateToFillWith(space->CurrentInventoryItemType(), false))
        return S::Failure;
    TargetContainerBox.SetValue(box);
    return S::Success;
}

}  // namespace cafe
