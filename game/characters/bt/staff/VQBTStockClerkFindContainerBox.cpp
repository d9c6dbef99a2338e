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
