// The player's furniture placement: the ghost that follows the crosshair, the fit test, the hold
// that lifts an installed object, and Place, Rotate and Repack with the records they write.
#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/links/IVQPfUIContainerBoxItemCount.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/hub/VQPfEffectParticleAutoDestroy.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/core/util/UtilComponentFinder.h"
#include "game/data/archive/cafe/ArchiveCityDataID.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/city/VQPfCafeSection.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/mechanics/VQPfUnInstallableArea.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {
namespace {

using IT = VQInteractableType;

// The ray length has to stay greater than the offset, or a ray that starts outside the edge would
// end before reaching it.
constexpr float kEdgeRayOffset = 0.1f;
constexpr float kEdgeRayLength = 0.2f;
// A refused placement doubles this, so that toast gets 2 seconds while the refusals to lift or
// repack get 1.
constexpr float kRefusalToastSeconds = 1.f;
constexpr float kRepackBoxHeight = 1.5f;
constexpr float kRepackRemoveSeconds = 0.5f;

// Null when there is no game manager, so callers test the result before using it.
VQGameManagerStock* StockManager() {
    return VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
}

void PlayFailedToPlace() {
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxFailedToPlaceFurniture();
}

// The root counts as part of its own hierarchy, and null on either side counts as outside. The fit
// test uses this to skip the parts of the object being placed.
bool InHierarchyOf(const eng::Transform* t, const eng::Transform* root) {
    return t && root && (t == root || t->IsChildOf(root));
}

}  // namespace

VQPfFurnitureInstallableArea* VQPfCharacterPlayer::CurrentFurnitureInstallableArea() const {
    return _currentFurnitureInstallableArea.Get();
}

bool VQPfCharacterPlayer::_CanHoldInteractable(VQType type) {
    return IT::CanInstallInteractableTypeAtPlace(type);
}

// Only peeks at the item. It stays in the box until Place pops it, so putting the aim elsewhere or
// being refused leaves the contents untouched. A closed or empty box, or an item that cannot be
// installed, gives null.
VQPfInteractableObjectBase* VQPfCharacterPlayer::_GetInstallableFurnitureInContainerBox() const {
    const VQPfContainerBox* box = GetHoldingContainerBox();
    const VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
    if (!box || !box->IsBoxOpened() || !space || space->IsEmpty()) return nullptr;
    if (!IT::CanInstallInteractableTypeAtPlace(space->CurrentInventoryItemType())) return nullptr;
    return space->PeekInventoryItem();
}

// Chooses the ghost first and then the area under the crosshair, which
// _UpdateForPositionOfInstallableItem uses to pose it. The action menu is refreshed only when one
// of the two changes.
void VQPfCharacterPlayer::_UpdateForAimingInstallableArea() {
    VQPfUIAim* aim = _aim.Get();
    if (!aim || !_AreControlsEnabled()) return;
    // An item from the box becomes the ghost only when there is none yet, so an object lifted by a
    // hold is not replaced.
    if (!_currentInstallableFurniture) {
        if (VQPfInteractableObjectBase* candidate = _GetInstallableFurnitureInContainerBox()) {
            _currentInstallableFurniture = candidate;
            _TryToShowInstallablePlaceForBeverageMachine(candidate);
            candidate->ShowAllPlates(false);
            candidate->SetIsRelocating(true);
            _RefreshInteractableActions();
        }
    }
    VQPfInteractableObjectBase* ghost = _currentInstallableFurniture.Get();
    if (!ghost) {
        // The area is dropped, and the menu refreshed, once after the ghost goes away; later
        // passes find it empty and do nothing.
        if (_currentFurnitureInstallableArea) {
            _currentFurnitureInstallableArea = nullptr;
            _RefreshInteractableActions();
        }
        return;
    }
    VQPfFurnitureInstallableArea* area = aim->GetFurnitureInstallableArea(ghost->InteractableType());
    // An area with a fixed rotation sets it again on each pass, so Rotate has no lasting effect
    // while the crosshair stays on such an area.
    if (area && area->FixRotationTypeTo() != IT::VQRotationType::None)
        ghost->SetRotationType(area->FixRotationTypeTo());
    if (area != _currentFurnitureInstallableArea.Get()) {
        _currentFurnitureInstallableArea = area;
        _RefreshInteractableActions();
    }
}

// Over an area the ghost snaps to the install point and is tested for fit. Elsewhere it floats
// ahead of the player and is always shown as not installable.
void VQPfCharacterPlayer::_UpdateForPositionOfInstallableItem() {
    VQPfInteractableObjectBase* ghost = _currentInstallableFurniture.Get();
    if (!ghost) return;
    eng::Transform* t = ghost->transform();
    if (VQPfFurnitureInstallableArea* area = _currentFurnitureInstallableArea.Get()) {
        t->SetPosition(area->GetInstallablePointInWorld());
        t->SetRotation(area->GetInstallableRotationWith(ghost->RotationType()));
        // The fit test queries colliders within this same call. Without the sync, physics could
        // still hold the ghost where it was before the move.
        eng::Physics::SyncTransforms();
        const bool fits = _IsFurnitureInstallable(ghost, area);
        if (fits) {
            ghost->SetRendererMaterialInstallable();
        } else {
            ghost->SetRendererMaterialNotInstallable();
        }
        _ShowPlaceHand(fits);
        return;
    }
    const eng::Vector3 body = GetPosition();
    const eng::Vector3 forward = transform()->forward();
    // The fallback when the aim hits nothing is a spot on height 0. With the body at (2, 1, 3),
    // facing +z and a distance of 2, the ghost goes to (2, 0, 5).
    eng::Vector3 position{body.x + forward.x * _furnitureDefaultDistance, 0.f,
                          body.z + forward.z * _furnitureDefaultDistance};
    eng::RaycastHit hit;
    if (const VQPfUIAim* aim = _aim.Get();
        aim && aim->GetRaycastHitExclude(t, hit, _layerToCheckInstallable)) {
        // Keeps the ghost from being pulled up against the player. With a default distance of 2, a
        // hit 3.5 away is used as it is, while a hit 1.2 away is replaced by the point 2 ahead of
        // the body.
        const bool far = eng::Math::Distance(hit.point, body) >= _furnitureDefaultDistance;
        const bool onGhost = hit.transform() && InHierarchyOf(hit.transform(), t);
        position = far || onGhost ? hit.point : body + forward * _furnitureDefaultDistance;
    }
    t->SetPosition(position);
    // The base rotation looks back along the player's forward, so the furniture faces the player,
    // and the rotation type is applied on top of that.
    t->SetRotation(IT::RotationOf(ghost->RotationType(), eng::Math::LookRotation(-forward)));
    ghost->SetRendererMaterialNotInstallable();
    _ShowPlaceHand(false);
}

// Touches the hand only while the tutorial points at Place, so hands meant for other actions keep
// their state.
void VQPfCharacterPlayer::_ShowPlaceHand(bool show) {
    IVQPfUIInteractableActions* bar = _uiInteractableAction.Get();
    if (bar && bar->GetCurrentActionMenuForTutorialHand() == VQInteractionType::PlaceFurniture_Place)
        bar->ShowTutorialHandClick(show);
}

// Two tests have to pass: the edges must rest on areas that accept the type, and the install
// bounds must be free of no-install volumes and other interactable objects. Null arguments and
// type None fail, so callers need no check of their own.
bool VQPfCharacterPlayer::_IsFurnitureInstallable(VQPfInteractableObjectBase* object,
                                                  VQPfFurnitureInstallableArea* area) const {
    if (!object || !area || object->InteractableType() == VQType::None) return false;
    if (!_IsFurnitureInAttachArea(object)) return false;
    // Bounds are aligned to the world axes, which is why the overlap box is given no rotation.
    const eng::Bounds bounds = object->GetInstallAreaBounds();
    // Triggers count: the no-install volumes are triggers.
    const std::vector<eng::Collider*> colliders =
        eng::Physics::OverlapBox(bounds.center, bounds.extents, eng::Math::Identity(), eng::LayerMask::kAll,
                                 eng::QueryTriggerInteraction::Collide);
    const eng::Transform* own = object->transform();
    for (eng::Collider* collider : colliders) {
        eng::GameObject* go = collider ? collider->gameObject() : nullptr;
        if (!go) continue;
        // The object's own volumes overlap its own bounds, so without the hierarchy check it would
        // block itself. The same holds for the interactable test below.
        if (auto* blocked = UtilComponentFinder::FindComponent<VQPfUnInstallableArea>(go);
            blocked && !InHierarchyOf(blocked->transform(), own))
            return false;
        if (auto* other = UtilComponentFinder::FindComponent<VQPfInteractableObjectBase>(go);
            other && !InHierarchyOf(other->transform(), own))
            return false;
    }
    return true;
}

// A single bad edge refuses the whole object: with four edges, three on a wall and one past its
// end, the result is false. An object that reports no edges cannot be placed at all.
bool VQPfCharacterPlayer::_IsFurnitureInAttachArea(VQPfInteractableObjectBase* object) const {
    if (!object) return false;
    const std::optional<std::vector<eng::Transform*>> edges = object->GetRaycastEdgeForInstall();
    if (!edges || edges->empty()) return false;
    for (const eng::Transform* edge : *edges) {
        if (!edge) return false;
        // From 0.1 m outside the edge back through it to 0.1 m inside.
        const eng::Ray ray{edge->position() + edge->forward() * kEdgeRayOffset,
                           eng::Math::Normalize(-edge->forward())};
        VQPfFurnitureInstallableArea* area = _FindInstallableAreaAt(object, ray, kEdgeRayLength);
        // The edges need not share one area. Each has to find some area that takes this type, so a
        // piece may span two neighbouring ones.
        if (!area || !area->CanInteractableTypeBeInstalled(object->InteractableType())) return false;
    }
    return true;
}

VQPfFurnitureInstallableArea* VQPfCharacterPlayer::_FindInstallableAreaAt(VQPfInteractableObjectBase* object,
                                                                          const eng::Ray& ray,
                                                                          float length) const {
    // Nearest first, triggers included, so a no-install volume in front of the area wins.
    const std::vector<eng::RaycastHit> hits = eng::Physics::RaycastAll(
        ray, length, eng::LayerMask::kDefaultRaycastLayers, eng::QueryTriggerInteraction::Collide);
    VQPfFurnitureInstallableArea* found = nullptr;
    for (const eng::RaycastHit& hit : hits) {
        eng::GameObject* go = hit.gameObject();
        if (!go) continue;
        // A volume that belongs to the object is passed over. The loop keeps going after an area
        // is found, so a foreign no-install volume further along the ray also refuses.
        if (auto* blocked = UtilComponentFinder::FindComponent<VQPfUnInstallableArea>(go);
            blocked && !(object && object->IsUninstallableAreaOf(blocked)))
            return nullptr;
        // The first area found is kept, and later hits do not replace it.
        if (!found) found = UtilComponentFinder::FindComponent<VQPfFurnitureInstallableArea>(go);
    }
    return found;
}

void VQPfCharacterPlayer::_OnTouchHoldBegin(VQPfInteractableObjectBase* object) {
    if (_simulateInputFlag || !object) return;
    // With furniture already in hand a hold cannot lift another object, so the touch is reset
    // instead of being left to fill up.
    if (_currentInstallableFurniture) {
        if (VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get()) controls->ResetHoldTouch();
        return;
    }
    // No progress is shown for an object with the default ID or one that is not the current
    // target; _OnTouchHoldEnd refuses to lift the same ones.
    if (ArchiveCityDataID::IsDefaultID(object->ID()) || object != _currentTargetInteractable.Get()) return;
    if (VQPfUIAim* aim = _aim.Get()) {
        aim->ProgressHoldingShow(true);
        aim->ProgressHoldingSetValue(0.f);
    }
}

void VQPfCharacterPlayer::_OnTouchHolding(VQPfInteractableObjectBase* object, float factor) {
    if (_simulateInputFlag) return;
    // If the aim leaves the object during the hold, the progress falls to 0 but stays visible;
    // hiding it is left to _OnTouchHoldEnd.
    const bool counts =
        object && object == _currentTargetInteractable.Get() && !ArchiveCityDataID::IsDefaultID(object->ID());
    if (VQPfUIAim* aim = _aim.Get()) aim->ProgressHoldingSetValue(counts ? factor : 0.f);
}

// Lifts the held object so that it becomes the ghost. The progress is reset before any test, so a
// failed or refused hold clears it too.
void VQPfCharacterPlayer::_OnTouchHoldEnd(VQPfInteractableObjectBase* object, bool success) {
    if (_simulateInputFlag) return;
    if (VQPfUIAim* aim = _aim.Get()) {
        aim->ProgressHoldingSetValue(0.f);
        aim->ProgressHoldingShow(false);
    }
    // The target is tested again because the aim may have moved since the hold began.
    if (!success || !object || object != _currentTargetInteractable.Get() ||
        ArchiveCityDataID::IsDefaultID(object->ID()))
        return;
    // Only one thing in the hands at a time.
    if (_currentInstallableFurniture || _currentHoldingInteractable) return;
    const VQType type = object->InteractableType();
    // A table with a customer on a chair or with staff occupying it stays where it is. These
    // tests, like the one for machines, come before any state changes, so a refusal only shows a
    // toast.
    if (IT::IsInteractableKindInventoryTable(type)) {
        if (const auto* table = object->GetComponent<VQPfTableBase>()) {
            if (table->GetOccupiedChairCountByCustomer() > 0) {
                _ShowToast("MessageCantReplaceTableDueToCustomer", kRefusalToastSeconds);
                return;
            }
            if (table->Staff_IsOccupying()) {
                _ShowToast("MessageCantReplaceTableDueToBusser", kRefusalToastSeconds);
                return;
            }
        }
    }
    if (IT::IsInteractableKindBeverageMachine(type)) {
        if (const auto* machine = object->GetComponent<VQPfBeverageMachineBase>();
            machine && machine->IsOccupied()) {
            _ShowToast("MessageCantReplaceBeverageMachine", kRefusalToastSeconds);
            return;
        }
    }
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxHoldFurniture();
    // The ghost is the installed object itself, not a copy. Its record is not touched here; Place
    // updates it and Repack removes it.
    _currentInstallableFurniture = object;
    object->SetInteractable(false);
    object->ShowAllPlates(false);
    object->SetIsRelocating(true);
    // Shown as not installable until the next position update has tested the spot.
    object->SetRendererMaterialNotInstallable();
    _ShowPlaceHand(false);
    _TryToShowInstallablePlaceForBeverageMachine(object);
    _RefreshInteractableActions();
}

// Only beverage machines have their install places shown; for other furniture this does nothing.
void VQPfCharacterPlayer::_TryToShowInstallablePlaceForBeverageMachine(VQPfInteractableObjectBase* object) {
    if (!object || !IT::IsInteractableKindBeverageMachine(object->InteractableType())) return;
    auto* machine = object->GetComponent<VQPfBeverageMachineBase>();
    VQGameManagerStock* stock = StockManager();
    if (machine && stock) stock->InstallAreaForBeverageMachine_Show(machine);
}

void VQPfCharacterPlayer::_TryToHideInstallablePlaceForBeverageMachine() {
    if (VQGameManagerStock* stock = StockManager()) stock->InstallAreaForBeverageMachine_Hide();
}

// Works in a fixed order: test the fit and the box, build the record, write it, then take the
// object out of the box and hand it to the stock manager. Returns true only when the furniture has
// been placed.
bool VQPfCharacterPlayer::_HandleInteractableActionPlaceFurniture() {
    VQPfInteractableObjectBase* ghost = _currentInstallableFurniture.Get();
    VQPfFurnitureInstallableArea* area = _currentFurnitureInstallableArea.Get();
    // Tests the fit again at the moment of the press. It also fails for a null ghost or area, so
    // both can be used without checks below.
    if (!_IsFurnitureInstallable(ghost, area)) {
        PlayFailedToPlace();
        // The sound alone does not say what to change: off any area, or not fitting on this one.
        if (ghost) _ShowToast(area ? "MessageCantPlaceFurnitureHere" : "MessageCantPlaceFurnitureNoArea",
                              kRefusalToastSeconds * 2.f);
        return false;
    }
    // Everything that can refuse is checked before the object leaves the box, so a refusal
    // moves nothing and writes nothing.
    VQPfContainerBox* box = nullptr;
    VQPfContainerSpace* space = nullptr;
    // Something in the hands means the ghost comes from a box; otherwise it was lifted from the
    // floor or wall and box stays null.
    if (_currentHoldingInteractable) {
        box = GetHoldingContainerBox();
        space = box ? box->ContainerSpace() : nullptr;
        // The ghost has to be the item the box would give out next, or popping it later would
        // remove a different one.
        if (!space || space->IsEmpty() || space->PeekInventoryItem() != ghost) {
            PlayFailedToPlace();
            return false;
        }
    }
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = StockManager();
    if (!cafe || !stock) {
        PlayFailedToPlace();
        return false;
    }
    ArchiveCityDataStocks& etc = cafe->StockEtc();
    const VQDataTypeInteractableInfo* existing = etc.StockOf(ghost->ID());
    // Works on a copy of a stored record. The checks below can still refuse, and the stored one
    // must not be half changed by then.
    auto entry = existing ? std::make_shared<VQDataTypeInteractableInfo>(*existing)
                          : std::make_shared<VQDataTypeInteractableInfo>();
    if (!existing) {
        entry->ItemID = ghost->ID();
        entry->SelfType = ghost->InteractableType();
        entry->ChildType = VQType::None;
        entry->IsOpened = false;
    }
    // New shelves get one empty entry per plate, so three plates give entries 0, 1 and 2. A shelf
    // that already has a record keeps its plate entries, but a missing plate refuses the placement
    // either way.
    if (const auto* shelf = ghost->GetComponent<VQPfPlateContainer>()) {
        for (int i = 0; i < shelf->GetPlateCount(); ++i) {
            const VQPfPlateBase* plate = shelf->GetPlateOf(i);
            if (!plate) {
                PlayFailedToPlace();
                return false;
            }
            if (existing) continue;
            auto plateEntry = std::make_shared<VQDataTypeInteractableInfo>();
            plateEntry->SelfType = plate->InteractableType();
            plateEntry->StockInPlate = VQType::None;
            entry->AddNewPlateItemInfo(i, plateEntry);
        }
    }
    eng::Transform* t = ghost->transform();
    // The pose is taken before the object leaves the box and passes through the stock manager, and
    // is set again afterwards so that it ends exactly where it was tested.
    const eng::Vector3 worldPosition = t->position();
    const eng::Quaternion worldRotation = t->rotation();
    const bool onExtension = bool(area->ConnectedSection);
    // On an area with a connected section the position is stored relative to the area, and
    // IsPlacedOnExtensionWall tells a reader which kind it is. The rotation is stored in world
    // terms in both cases.
    entry->SetPosition(onExtension ? area->WorldPositionToLocalPosition(worldPosition) : worldPosition);
    entry->IsPlacedOnExtensionWall = onExtension;
    entry->RotationType = ghost->RotationType();
    entry->SetRotation(worldRotation);
    entry->SetLocalScale(t->localScale());

    // The last step that can refuse. Everything after it assumes that the record has been written.
    if (!etc.AddOrUpdateStock(entry, true)) {
        PlayFailedToPlace();
        return false;
    }
    // A machine serves the cashier desks connected to its area, and each desk goes into both the
    // record and the live machine. One save follows the loop, so two desks still mean a single
    // save here.
    if (auto* machine = ghost->GetComponent<VQPfBeverageMachineBase>()) {
        bool added = false;
        for (VQType desk : area->ConnectedCashierDeskType()) {
            if (!IT::IsInteractableKindCashierDesk(desk)) continue;
            etc.BeverageMachine_AddConnectedCashierDesk(ghost->ID(), desk, false);
            machine->CashierDesk_AddWorkingCashierDesk(desk);
            added = true;
        }
        if (added) etc.Save();
    }
    // The saved child list and the live box each hold the item, so it has to leave both or they
    // would disagree.
    if (box) {
        cafe->StockContainerBox().PopupChildID(box->ID(), true);
        space->PopupInventoryItem(transform());
    }
    // Cleared once the object is out of the box, so the position update no longer treats it as a
    // ghost to move.
    _currentInstallableFurniture = nullptr;
    stock->AddOrUpdateInstallableInventoryItem(ghost, true, true);
    t->SetPosition(worldPosition);
    t->SetRotation(worldRotation);
    ghost->ShowAllPlates(true);
    ghost->SetIsRelocating(false);
    ghost->RevertRendererMaterialToOriginal();
    // The item has left the hands, so the label is set to no type and a count of 0.
    if (auto* label = _uiContainerBoxItemCount.Get())
        if (auto* count = label->GetComponent<IVQPfUIContainerBoxItemCount>())
            count->SetContentCount(VQType::None, 0);
    _ReportTask(VQTaskType::VQTask::Task_PlaceFurniture, ghost->InteractableType());
    _TryToHideInstallablePlaceForBeverageMachine();
    if (Managers::HasInstance())
        if (ADManagerBase* ads = Managers::Instance()->AD()) ads->ShowInterstitial(0);
    return true;
}

// Changes only the rotation type; the next position update turns the ghost to match.
bool VQPfCharacterPlayer::_HandleInteractableActionRotateFurniture() {
    if (VQPfInteractableObjectBase* ghost = _currentInstallableFurniture.Get()) ghost->RotateRotateType();
    // Reported as a failure so the menu stays as it is.
    return false;
}

// Swaps the lifted furniture for a delivery box that contains it. The box is recorded and created
// first and the furniture removed last, so a failure on the way leaves the furniture in place.
bool VQPfCharacterPlayer::_HandleInteractableActionRepackFurniture() {
    _TryToClearUIContainerBoxItemCount();
    VQPfInteractableObjectBase* ghost = _currentInstallableFurniture.Get();
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    VQGameManagerStock* stock = StockManager();
    // Something in the hands means the ghost is still inside a box, so there is nothing to repack.
    if (!ghost || !cafe || !stock || _currentHoldingInteractable || !VQStaticData::HasInstance())
        return false;
    const VQStaticDataInventoryItemInfoWrapper* inventory = VQStaticData::Instance()->InventoryItemInfo();
    // The static row says which box and space type the furniture is packed in. A type without a
    // row cannot be repacked.
    const auto* row = inventory ? inventory->InventoryInfoItemOf(ghost->InteractableType()) : nullptr;
    if (!row) return false;
    // Lifting tested whether the machine was occupied; this tests whether it is working, which
    // also rules out packing it.
    if (const auto* machine = ghost->GetComponent<VQPfBeverageMachineBase>();
        machine && machine->IsMachineWorking()) {
        _ShowToast("MessageCantRepackMachine", kRefusalToastSeconds);
        return false;
    }
    // Without its own entry the ghost cannot be taken out of the records, so no box is made
    // (a box beside a ghost that stays would duplicate the furniture).
    ArchiveCityDataStocks& etc = cafe->StockEtc();
    if (!etc.StockOf(ghost->ID())) return false;

    const eng::Vector3 position = ghost->transform()->position();
    const eng::Quaternion rotation = ghost->transform()->rotation();
    auto entry = std::make_shared<VQDataTypeInteractableInfo>();
    // The box and its contents all get new IDs. The ghost's old ID goes away with its record
    // further down.
    entry->ItemID = cafe->ID().GetNextInteractableID();
    entry->SelfType = row->DeliveryBox;
    entry->ContainerBoxSpaceType = row->SpaceType;
    entry->ChildType = ghost->InteractableType();
    // One child ID is made for each item the space type can hold, so a type that holds one item
    // gets one ID.
    for (int i = 0; i < IT::ContainableCountOf(row->SpaceType); ++i)
        entry->PushChildID(cafe->ID().GetNextInteractableID());
    entry->SetPosition(position);
    entry->SetRotation(rotation);
    entry->SetLocalScale(eng::Vector3{1.f});
    if (!cafe->StockContainerBox().AddNewStock(entry, true)) return false;
    // The box appears above the furniture's spot: furniture at (4, 0, 7) gives a box at (4, 1.5,
    // 7). The record above keeps the furniture's own position.
    const eng::Vector3 boxPosition{position.x, kRepackBoxHeight, position.z};
    VQPfContainerBox* box = stock->CreateNewContainerBoxAt(*entry, boxPosition, rotation);
    if (!box) {
        // No box to pack it in: the furniture stays what it was, in the records and in hand.
        cafe->StockContainerBox().RemoveStockItem(entry->ItemID, true);
        if (Managers::HasInstance())
            if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxFailedToPlaceFurniture();
        return false;
    }
    // The old record goes only now that the box exists both in the records and in the scene.
    // Removing it earlier would lose the furniture if the box could not be made.
    etc.RemoveStockItem(ghost->ID(), true);
    // Trash is stored under the table's ID, so it is removed with the table or it would stay
    // behind for an ID that no longer exists.
    if (IT::IsInteractableKindInventoryTable(ghost->InteractableType()) &&
        cafe->TrashInTable().HasTrashInTable(ghost->ID()))
        cafe->TrashInTable().RemoveTrashesOfTable(ghost->ID(), true);

    if (Managers::HasInstance()) {
        Managers* hub = Managers::Instance();
        if (ObjectPoolManager* pool = hub->ObjectPool()) {
            if (auto* effect = pool->PopupObject<VQPfEffectParticleAutoDestroy>(
                    VQObjectPoolItemType::VQPfEffectRepackFurniture, nullptr)) {
                effect->transform()->SetPosition(boxPosition);
                effect->StartEffect();
            }
        }
        if (AudioManager* audio = hub->Audio()) audio->PlaySfxRepackFurniture();
    }
    box->StartTrackingTransform();
    // The records and the new box say the object is packed.
    _currentInstallableFurniture = nullptr;
    // If the stock manager does not take the removal, the ghost is destroyed directly, so that it
    // does not remain in the scene beside the box that now contains it.
    if (stock->RemoveInteractableObject(ghost->ID(), kRepackRemoveSeconds, true)) {
        _TryToHideInstallablePlaceForBeverageMachine();
    } else {
        ghost->DestroySelf(0.f, 0.f);
    }
    return true;
}

}  // namespace cafe
