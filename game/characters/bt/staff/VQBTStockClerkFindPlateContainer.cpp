/*
 * Reads the item type from the held box's container space, asks the stock manager for a plate that
 * takes it, and publishes that plate in TargetPlate, all within one update.
 */
#include "game/characters/bt/staff/VQBTStockClerkFindPlateContainer.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerSpace.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkFindPlateContainer::DescribeFields(
    eng::bt::FieldBinder<VQBTStockClerkFindPlateContainer>& f) {
    f.Field("HoldingContainerBox", &VQBTStockClerkFindPlateContainer::HoldingContainerBox);
    f.Field("TargetPlate", &VQBTStockClerkFindPlateContainer::TargetPlate);
}

eng::bt::TaskStatus VQBTStockClerkFindPlateContainer::OnUpdate() {
    const VQPfContainerBox* box = HoldingContainerBox.GetValue();
    const VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
    if (!space || space->IsEmpty()) return S::Failure;
    const VQInteractableType::VQType type = space->CurrentInventoryItemType();
    // A type of None is refused even when the space is not empty, so the manager is never searched
    // with it.
    if (type == VQInteractableType::VQType::None) return S::Failure;
    const VQGameManagerStock* stock = VQBTLookup::Stock();
    VQPfPlateBase* plate = stock ? stock->FindPlateToFillWith(type, false) : nullptr;
    if (!plate) return S::Failure;
    // Written only on success; after a Failure the variable keeps its earlier plate.
    TargetPlate.SetValue(plate);
    return S::Success;
}

}  // namespace cafe
