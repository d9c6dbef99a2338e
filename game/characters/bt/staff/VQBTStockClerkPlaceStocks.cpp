/*
 * Works over many updates: OnStart opens a closed box and notes the time, then OnUpdate stays
 * Running and asks the clerk for at most one placement per update once two waits have passed. The
 * box's contents and the plate's room are checked again on each update.
 */
#include "game/characters/bt/staff/VQBTStockClerkPlaceStocks.h"

#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStockClerkPlaceStocks::DescribeFields(eng::bt::FieldBinder<VQBTStockClerkPlaceStocks>& f) {
    f.Field("HoldingContainerBox", &VQBTStockClerkPlaceStocks::HoldingContainerBox);
    f.Field("TargetPlate", &VQBTStockClerkPlaceStocks::TargetPlate);
    f.Field("ActionSpeed", &VQBTStockClerkPlaceStocks::ActionSpeed);
}

void VQBTStockClerkPlaceStocks::OnAwake() {
    _lastPlacementTime = 0;
    _clerk = GetComponent<VQPfNPCStaffStockClerk>();
}

void VQBTStockClerkPlaceStocks::OnStart() {
    VQPfContainerBox* box = HoldingContainerBox.GetValue();
    // A box that is already open keeps the old timestamp, so moving on to another plate does not
    // restart the opening wait.
    if (!box || box->IsBoxOpened()) return;
    box->OpenBox(true);
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData())
        cafe->StockContainerBox().SetIsOpened(box->ID(), true, true);
    _boxOpenTime = Now();
}

eng::bt::TaskStatus VQBTStockClerkPlaceStocks::OnUpdate() {
    VQPfContainerBox* box = HoldingContainerBox.GetValue();
    const VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
    if (!space) return S::Failure;
    // Tested before the plate, so an emptied box succeeds even when no plate is set.
    if (space->IsEmpty()) return S::Success;
    const VQPfPlateBase* plate = TargetPlate.GetValue();
    if (!plate) return S::Failure;
    const VQInteractableType::VQType type = space->CurrentInventoryItemType();
    if (type == VQInteractableType::VQType::None) return S::Failure;
    if (!plate->CanPushItemInSpace(type)) return S::Success;
    VQPfNPCStaffStockClerk* clerk = _clerk.Get();
    if (!clerk) return S::Failure;
    const float now = Now();
    const float speed = ActionSpeed.GetValue();
    // ActionSpeed scales the elapsed time, not the periods: at speed 2 the opening wait of 1.5 is
    // over after 0.75, and at speed 0 it never ends.
    if ((now - _boxOpenTime) * speed >= _durationBoxOpen &&
        (now - _lastPlacementTime) * speed >= clerk->ContainerBox_GetBasePlacePeriod()) {
        // A refused placement ends the task without touching the placement time.
        if (!clerk->ContainerBox_PlaceStock()) return S::Success;
        _lastPlacementTime = now;
    }
    return S::Running;
}

}  // namespace cafe
