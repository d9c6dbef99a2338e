// The player's carrying: picking up, dropping and throwing, the wall check, opening and closing a
// carried box, shelving its stock item by item and throwing an empty box away.
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/links/IVQPfUIContainerBoxItemCount.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/TagName.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "game/world/trash/VQPfTrashCan.h"

namespace cafe {
namespace {

using IT = VQInteractableType;

constexpr float kDropForce = 300.f;
constexpr float kShortestDropDirection = 1e-5f;

AudioManager* Audio() {
    return Managers::HasInstance() ? Managers::Instance()->Audio() : nullptr;
}

VQPfContainerBox* AsContainerBox(VQPfInteractableObjectBase* object) {
    if (!object || !IT::IsInteractableKindContainerBox(object->InteractableType())) return nullptr;
    return object->GetComponent<VQPfContainerBox>();
}

// The first recipe made from the stock whose menu price was never set.
IT::VQRecipeType RecipeWithoutPriceFor(IT::VQType stock, ArchiveCityDataWrapper& cafe) {
    if (!VQStaticData::HasInstance()) return IT::VQRecipeType::None;
    const VQStaticDataRecipeInfo* recipes = VQStaticData::Instance()->RecipeInfo();
    if (!recipes) return IT::VQRecipeType::None;
    // The recipe list's own order decides which unpriced recipe wins; None means there is nothing
    // to ask the player.
    for (IT::VQRecipeType recipe : recipes->GetAvailableRecipeWithIngredient(stock))
        if (!cafe.MenuPrice().IsPriceSet(recipe)) return recipe;
    return IT::VQRecipeType::None;
}

}  // namespace

// Null both with empty hands and while something other than a container box is held.
VQPfContainerBox* VQPfCharacterPlayer::GetHoldingContainerBox() const {
    return AsContainerBox(_currentHoldingInteractable.Get());
}

void VQPfCharacterPlayer::_ReportTask(VQTaskType::VQTask task, VQType target) {
    if (IVQTaskMyGameMain* director = _parentTask.Get())
        director->UserTask_ProcessComplete(task, target, VQInteractableType::VQRecipeType::None,
                                           DescriptorElement::VQStaffType::None,
                                           DescriptorElement::VQOrderAppServiceType::None, -1);
}

// Writes just on the step from 0 to 1; once the count is above zero nothing is added or saved.
void VQPfCharacterPlayer::_CountHintOnce(int tutorialID) {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return;
    ArchiveTutorial& record = Managers::Instance()->Archive()->Tutorial();
    if (record.GetTutorialShowCountForTutorialID(tutorialID) != 0) return;
    record.AddTutorialShowCountForTutorialID(tutorialID, 1);
    record.Save();
}

bool VQPfCharacterPlayer::_HandleInteractableActionPickUp() {
    // The hover label is cleared even if the pick-up is then refused.
    _TryToClearUIContainerBoxContents();
    VQPfInteractableObjectBase* target = _currentTargetInteractable.Get();
    eng::Transform* hand = _parentHand.Get();
    if (_currentHoldingInteractable || !target || !target->CanPickUp() || !hand || !Managers::HasInstance())
        return false;
    if (AudioManager* audio = Audio()) audio->PlaySfxPickupBox();
    // Parenting comes before DOLocalReset, which makes the hand the frame for the local reset.
    target->transform()->SetParent(hand, true);
    // Interaction and gravity stay off while the object is carried; _DropInteractableItemTo turns
    // both on again.
    target->SetInteractable(false);
    target->EnableGravity(false);
    target->ShowOutline(false, false);
    target->DOLocalReset(0.f, true, true, true, nullptr);
    _currentHoldingInteractable = target;
    // The target is forgotten here without _OnExitInteractable, which is why the outline was
    // switched off by hand above. The next aim update starts from no target.
    _currentTargetInteractable = nullptr;
    if (VQPfContainerBox* box = AsContainerBox(target)) {
        // A box also gets bookkeeping that _HandleInteractableActionDrop takes back: the held
        // mark, the stopped tracking and the ID in the city's global data.
        if (VQGameManager::HasInstance()) VQGameManager::Instance()->ContainerBox_SetHeldByStaff(box->ID());
        box->StopTrackingTransform();
        if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData())
            cafe->GlobalData().SetHoldingContainerBox(box->ID(), true);
        _ReportTask(VQTaskType::VQTask::Task_PickUpContainerBox);
        // A box picked up open shows its count at once; a closed one gets the label when
        // _HandleInteractableActionBoxOpen runs.
        if (box->IsBoxOpened()) _TryToCreateUIContainerBoxItemCountFor(box);
        _TryToShowTutorialDirectionAgain();
        _CountHintOnce(int(VQTutorialID::TutorialID::PickUpContainerBox));
    }
    // The callbacks come after the hand and target fields have been set, so code reacting to them
    // finds the object already held.
    target->OnPickUp();
    if (IVQTaskMyGameMain* director = _parentTask.Get()) director->NotifyInteractableObjectPickedUp(target);
    return true;
}

bool VQPfCharacterPlayer::_HandleInteractableActionDrop() {
    VQPfInteractableObjectBase* holding = _currentHoldingInteractable.Get();
    if (!holding) return false;
    // Checked before anything is changed: a refused drop keeps the object in hand with its label,
    // and the player gets a message instead.
    if (_IsBoxTooCloseToWall(holding)) {
        if (Managers::HasInstance() && VQLocaleHandler::HasInstance())
            Managers::Instance()->UtilShowInformMessage(
                VQLocaleHandler::Instance()->GetLocalizedString("MessageCantDropBoxCloseWall"));
        return false;
    }
    _TryToClearUIContainerBoxItemCount();
    _TryToHideTutorialDirection();
    if (AudioManager* audio = Audio()) audio->PlaySfxDropBox();
    if (VQPfContainerBox* box = AsContainerBox(holding)) {
        // Marked as flying and tracked again before the force is applied, so the flight falls
        // inside the tracking that the pick-up stopped.
        box->SetIsFlying(true);
        box->StartTrackingTransform();
    }
    _DropInteractableItemTo(holding, _GetDropForce());
    holding->OnDrop();
    if (VQGameManager::HasInstance()) VQGameManager::Instance()->ContainerBox_SetUnheldByStaff(holding->ID());
    // The local pointer still names the object after the field is emptied, so the director can be
    // told what was dropped.
    _currentHoldingInteractable = nullptr;
    if (IVQTaskMyGameMain* director = _parentTask.Get()) director->NotifyInteractableObjectDropped(holding);
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData())
        cafe->GlobalData().ClearHoldingContainerBox(true);
    return true;
}

// Blends where the player looks with an upward lean, then scales to a fixed strength. Looking
// level along z, lift is (0, 1, 1) and the sum with the ray is (0, 0.5, 1.5); normalized and
// multiplied by 300 that is about (0, 95, 285). Without an aim ray lift alone is used, giving
// about (0, 212, 212).
eng::Vector3 VQPfCharacterPlayer::_GetDropForce() const {
    const eng::Vector3 lift = transform()->forward() + eng::Math::Up;
    eng::Vector3 direction = lift;
    eng::Ray ray;
    if (const VQPfUIAim* aim = _aim.Get(); aim && aim->GetRay(ray)) direction = ray.direction + lift * 0.5f;
    // Facing straight down with no ray, forward and up cancel out. Normalizing a vector of almost
    // no length is avoided; the object gets no push and falls under gravity.
    if (eng::Math::Magnitude(direction) < kShortestDropDirection) return eng::Vector3{0};
    return eng::Math::Normalize(direction) * kDropForce;
}

void VQPfCharacterPlayer::_DropInteractableItemTo(VQPfInteractableObjectBase* object, eng::Vector3 force) {
    if (!object) return;
    object->SetInteractable(true);
    object->EnableGravity(true);
    eng::Transform* root = nullptr;
    if (VQGameManager::HasInstance())
        if (VQGameManagerStock* stock = VQGameManager::Instance()->Stock())
            root = stock->RootInteractableObject();
    object->transform()->SetParent(root, true);
    // Brings the physics pose up to date with the reparenting before the force acts.
    eng::Physics::SyncTransforms();
    object->AddForce(force);
}

bool VQPfCharacterPlayer::_IsBoxTooCloseToWall(VQPfInteractableObjectBase* object) const {
    // Only container boxes are tested; other objects may be dropped against a wall.
    if (!object || !object->GetComponent<VQPfContainerBox>()) return false;
    eng::Collider* collider = object->GetInteractableCollider();
    if (!collider) return false;
    const bool wasEnabled = collider->enabled();
    // A collider that is off is switched on for the measurement, and the sync below lets its
    // bounds follow the current hand position.
    if (!wasEnabled) collider->SetEnabled(true);
    eng::Physics::SyncTransforms();
    const eng::Bounds bounds = collider->bounds();
    // The world box turned by the collider's rotation: larger than the collider, on purpose.
    const std::vector<eng::Collider*> hits =
        eng::Physics::OverlapBox(bounds.center, bounds.extents, collider->transform()->rotation(),
                                 eng::LayerMask::kAll, eng::QueryTriggerInteraction::Ignore);
    // Restored before the hits are examined, so both ways out leave the collider as it was found.
    if (!wasEnabled) collider->SetEnabled(false);
    // The query covers all layers, so the tag is what singles out walls from other things touching
    // the box.
    for (const eng::Collider* hit : hits)
        if (hit && hit->gameObject()->CompareTag(TagName::TagWall)) return true;
    return false;
}

bool VQPfCharacterPlayer::_HandleInteractableActionBoxOpen() {
    VQPfContainerBox* box = GetHoldingContainerBox();
    if (!Managers::HasInstance() || !box) return false;
    box->OpenBox(true);
    _CountHintOnce(int(VQTutorialID::TutorialID::OpenContainerBox));
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData())
        cafe->StockContainerBox().SetIsOpened(box->ID(), true, true);
    _ReportTask(VQTaskType::VQTask::Task_OpenContainerBox);
    _TryToCreateUIContainerBoxItemCountFor(box);
    return true;
}

bool VQPfCharacterPlayer::_HandleInteractableActionBoxClose() {
    // Runs before the box check, so the installable place is hidden even when there is no box to
    // close.
    _TryToHideInstallablePlaceForBeverageMachine();
    VQPfContainerBox* box = GetHoldingContainerBox();
    if (!box) return false;
    box->CloseBox(true);
    // The ghost was the box's top item: it goes back into its slot as it was.
    if (VQPfInteractableObjectBase* ghost = _currentInstallableFurniture.Get()) {
        ghost->RevertRendererMaterialToOriginal();
        ghost->SetIsRelocating(false);
        ghost->DOLocalReset(0.f, true, true, false, nullptr);
    }
    _currentInstallableFurniture = nullptr;
    if (ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData())
        cafe->StockContainerBox().SetIsOpened(box->ID(), false, true);
    _TryToClearUIContainerBoxItemCount();
    return true;
}

void VQPfCharacterPlayer::_TryToCreateUIContainerBoxItemCountFor(VQPfContainerBox* box) {
    _TryToClearUIContainerBoxItemCount();
    if (!box) return;
    VQObjectPoolItemBase* label =
        _PopupOwnedLabel(VQObjectPoolItemType::VQPfUIContainerBoxItemCount, _uiContainerBoxItemCount);
    const VQPfContainerSpace* space = box->ContainerSpace();
    if (auto* count = label ? label->GetComponent<IVQPfUIContainerBoxItemCount>() : nullptr)
        count->SetContentCount(space ? space->CurrentInventoryItemType() : VQType::None,
                               space ? space->GetCurrentOccupyCount() : 0);
}

// Moves one item per call from the carried box to the aimed plate. The visible contents decide
// which hint is shown; the saved records decide whether the move happens.
bool VQPfCharacterPlayer::_HandleInteractableActionBoxPlaceItem() {
    VQPfContainerBox* box = GetHoldingContainerBox();
    VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
    VQPfInteractableObjectBase* target = _currentTargetInteractable.Get();
    auto* plate = target ? target->GetComponent<VQPfPlateBase>() : nullptr;
    if (!space || !plate) return false;
    if (space->IsEmpty()) {
        _ShowWhatToDo("MessageNoStockInBox");
        return false;
    }
    const VQType stock = space->CurrentInventoryItemType();
    if (!plate->CanPushItemInSpace(stock)) {
        _ShowWhatToDo("MessageTargetPlateFull");
        return false;
    }
    // The records change first; the item moves only when both records took the change, so a
    // refusal leaves box, plate and files as they were.
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const VQPfPlateContainer* container = plate->PlateContainerRef.Get();
    if (!cafe || !container) return false;
    ArchiveCityDataStocks& boxes = cafe->StockContainerBox();
    // The entry is kept at hand because undoing a refused move needs it to push the popped ID
    // back.
    VQDataTypeInteractableInfo* boxEntry = boxes.StockOf(box->ID());
    if (!boxEntry || boxes.GetChildCount(box->ID()) <= 0) return false;
    const VQType childType = boxes.GetChildType(box->ID());
    // Nothing is saved here. With 3 children, this leaves 2 in memory; if the plate refuses,
    // PushChildID makes it 3 again, and if it accepts, Save below writes the 2.
    const uint64_t itemID = boxes.PopupChildID(box->ID(), false);
    if (itemID == 0) return false;
    if (!cafe->StockEtc().AddItemInPlate(container->ID(), plate->PlateIndex, childType, itemID, true)) {
        boxEntry->PushChildID(itemID);
        return false;
    }
    boxes.Save();

    if (AudioManager* audio = Audio()) audio->PlaySfxPlaceStock();
    if (VQPfInteractableObjectBase* item = space->PopupInventoryItem(box->transform()))
        plate->PushInventoryItemInContainerSpace(item, true, true);
    // The label takes its number from the record, not from the items in view.
    const int left = boxes.GetChildCount(box->ID());
    if (auto* label = _uiContainerBoxItemCount.Get())
        if (auto* count = label->GetComponent<IVQPfUIContainerBoxItemCount>())
            count->SetContentCount(stock, left);
    // A missing price matters when a batch ends: the last item left the box or the plate is full.
    // With 4 left and room on the plate, the recipes are not searched.
    const IT::VQRecipeType recipe = left == 0 || plate->IsContainerSpaceFull()
                                        ? RecipeWithoutPriceFor(stock, *cafe)
                                        : IT::VQRecipeType::None;
    _ReportTask(VQTaskType::VQTask::Task_PlaceStockOnShelf, stock);
    if (recipe != IT::VQRecipeType::None) _TryToShowUIQueryRecipePriceForStock(recipe);
    // The tutorial hand is dismissed just when it points at this very action; a hand on another
    // button stays.
    if (IVQPfUIInteractableActions* bar = _uiInteractableAction.Get();
        bar && bar->GetCurrentActionMenuForTutorialHand() == VQInteractionType::BoxPlaceItem)
        bar->TryToClearTutorialForActionMenu();
    return true;
}

bool VQPfCharacterPlayer::_HandleInteractableActionBoxThrowAway() {
    _TryToClearUIContainerBoxItemCount();
    VQPfContainerBox* box = GetHoldingContainerBox();
    VQPfInteractableObjectBase* target = _currentTargetInteractable.Get();
    if (!box || !target || !IT::IsInteractableKindTrashCan(target->InteractableType())) return false;
    auto* can = target->GetComponent<VQPfTrashCan>();
    if (!can) return false;
    // The can has to know the box before the drop, because the drop throws it and empties the
    // hand.
    can->SetAcceptableObject(box);
    // The wall check can still refuse, so the outcome of the drop is what gets returned.
    const bool dropped = _HandleInteractableActionDrop();
    if (Managers::HasInstance())
        if (ADManagerBase* ads = Managers::Instance()->AD()) ads->ShowInterstitial(0);
    return dropped;
}

}  // namespace cafe
