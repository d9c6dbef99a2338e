/*
 * Moves container boxes and their contents while keeping the scene objects and the city's records
 * in step. A target box becomes the held box in ContainerBox_Pickup; from there
 * ContainerBox_PlaceStock empties it one item per call, and ContainerBox_Drop or
 * ContainerBox_Trash ends the carrying. The world manager is told when a box becomes held and when
 * it is released. These actions return false when a precondition fails.
 */
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"

#include "engine/core/Transform.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/trash/VQPfTrashCanBase.h"

namespace cafe {

namespace {
constexpr float kThrowAwayFade = 0.5f;

// Returns null when there is no manager; callers then skip the notification and carry on.
VQGameManager* World() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance() : nullptr;
}
}  // namespace

eng::Transform* VQPfNPCStaffStockClerk::TargetDestination() const {
    return _targetDestination.Get();
}
void VQPfNPCStaffStockClerk::SetTargetDestination(eng::Transform* destination) {
    _targetDestination = destination;
}
VQPfContainerBox* VQPfNPCStaffStockClerk::CurrentTargetBox() const {
    return _currentTargetBox.Get();
}
void VQPfNPCStaffStockClerk::SetCurrentTargetBox(VQPfContainerBox* box) {
    _currentTargetBox = box;
}
VQPfContainerBox* VQPfNPCStaffStockClerk::CurrentHoldingBox() const {
    return _currentHoldingBox.Get();
}
VQPfPlateBase* VQPfNPCStaffStockClerk::CurrentPlateToPlace() const {
    return _currentPlateToPlace.Get();
}
void VQPfNPCStaffStockClerk::SetCurrentPlateToPlace(VQPfPlateBase* plate) {
    _currentPlateToPlace = plate;
}
eng::Transform* VQPfNPCStaffStockClerk::ParentBox() const {
    return _parentBox.Get();
}

void VQPfNPCStaffStockClerk::Cleanup() {
    // A box still carried goes back to the floor rather than into the pool with the clerk.
    if (_currentHoldingBox) ContainerBox_Drop();
    VQPfNPCStaffBase::Cleanup();
    _targetDestination = nullptr;
    _originalBoxPickupPosition = eng::Vector3{0};
    // A box it was on its way to is free again for the other clerks.
    if (VQPfContainerBox* box = _currentTargetBox.Get(); box && box->IsBoxReserved() && !box->IsBoxHeld())
        box->SetIsBoxReserved(false);
    _currentTargetBox = nullptr;
    _currentPlateToPlace = nullptr;
}

bool VQPfNPCStaffStockClerk::ContainerBox_Pickup(VQPfContainerBox* box) {
    if (!box || !box->CanPickUp()) return false;
    box->transform()->SetParent(_parentBox.Get(), true);
    // Interaction and gravity stay off while the box is carried, so it keeps its place under the
    // carrying point. ContainerBox_Drop turns both on again and restarts the transform tracking
    // stopped below.
    box->SetInteractable(false);
    box->EnableGravity(false);
    box->ShowOutline(false, false);
    box->DOLocalReset(0, true, true, true, nullptr);
    box->StopTrackingTransform();
    box->OnPickUp();
    // The box is no longer a target once held; left set, Cleanup would also treat it as one still
    // being walked to.
    _currentTargetBox = nullptr;
    _currentHoldingBox = box;
    if (VQGameManager* world = World()) world->ContainerBox_SetHeldByStaff(box->ID());
    return true;
}

bool VQPfNPCStaffStockClerk::ContainerBox_Drop() {
    VQPfContainerBox* box = _currentHoldingBox.Get();
    // Dropping needs city data as well as a box; on false the box is still held.
    if (!VQGameManager::CurrentCityData() || !box) return false;
    VQGameManager* world = World();
    if (world) world->ContainerBox_SetUnheldByStaff(box->ID());
    box->SetInteractable(true);
    box->EnableGravity(true);
    VQGameManagerStock* stock = world ? world->Stock() : nullptr;
    // Without a stock manager the box is detached to no parent, so it still leaves the clerk.
    box->transform()->SetParent(stock ? stock->RootInteractableObject() : nullptr, true);
    box->AddForce(eng::Vector3{0});
    box->OnDrop();
    box->StartTrackingTransform();
    _currentHoldingBox = nullptr;
    return true;
}

// Moves one item from the held box to the chosen plate. With three items in the box record, a
// successful call leaves two there and adds one to the plate's record, then moves the visible
// item.
bool VQPfNPCStaffStockClerk::ContainerBox_PlaceStock() {
    VQPfContainerBox* box = _currentHoldingBox.Get();
    VQPfPlateBase* plate = _currentPlateToPlace.Get();
    VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
    if (!space || !plate || space->IsEmpty()) return false;
    if (!plate->CanPushItemInSpace(space->CurrentInventoryItemType())) return false;
    // Without city data the record step is skipped and only the scene objects change.
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData()) {
        // Both records take the change before anything moves.
        const VQPfPlateContainer* container = plate->PlateContainerRef.Get();
        ArchiveCityDataStocks& boxes = cafe->StockContainerBox();
        VQDataTypeInteractableInfo* entry = boxes.StockOf(box->ID());
        if (!container || !entry || boxes.GetChildCount(box->ID()) <= 0) return false;
        // Read before the pop, while the record still contains the item being moved.
        const VQInteractableType::VQType childType = boxes.GetChildType(box->ID());
        const uint64_t itemID = boxes.PopupChildID(box->ID(), false);
        if (itemID == 0) return false;
        if (!cafe->StockEtc().AddItemInPlate(container->ID(), plate->PlateIndex, childType, itemID, true)) {
            // The plate's record refused the item, so its ID goes back into the box entry;
            // otherwise it would belong to neither.
            entry->PushChildID(itemID);
            return false;
        }
        // Reached only once the plate has accepted the item, so a refused move is not saved from
        // here.
        boxes.Save();
    }
    // The records have already changed by now, so the call reports success even if the space
    // yields no object to show.
    if (VQPfInteractableObjectBase* item = space->PopupInventoryItem(box->transform()))
        plate->PushInventoryItemInContainerSpace(item, true, true);
    return true;
}

bool VQPfNPCStaffStockClerk::ContainerBox_Trash(VQPfTrashCanBase* trashCan) {
    VQPfContainerBox* box = _currentHoldingBox.Get();
    if (!box || !trashCan || !VQGameManager::CurrentCityData()) return false;
    // Nothing is released until the throw succeeds; on failure the clerk keeps the box and its
    // held mark.
    if (!_ThrowAwayToTrashCan(box, trashCan)) return false;
    if (VQGameManager* world = World()) world->ContainerBox_SetUnheldByStaff(box->ID());
    _currentHoldingBox = nullptr;
    return true;
}

bool VQPfNPCStaffStockClerk::_ThrowAwayToTrashCan(VQPfContainerBox* box, VQPfTrashCanBase* trashCan) {
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!box || !trashCan || !cafe) return false;
    // The record forgets the box at once, so a save during the fade never brings it back.
    if (!cafe->StockContainerBox().RemoveStockItem(box->ID(), true)) return false;
    VQGameManager* world = World();
    // The box is still reparented and faded below, so this removal must not destroy it at once;
    // the fade time is passed along for that.
    if (VQGameManagerStock* stock = world ? world->Stock() : nullptr)
        stock->RemoveInteractableObject(box->ID(), kThrowAwayFade, false);
    // The can's own transform stands in when it has no indicator point.
    eng::Transform* point = trashCan->GetIndicatorPoint();
    box->transform()->SetParent(point ? point : trashCan->transform(), true);
    box->DoLocalFadeOut(true, true);
    return true;
}

}  // namespace cafe
