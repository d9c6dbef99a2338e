// The player's aim tracking: what the crosshair points at, its highlight, hint and small labels.
#include "engine/core/GameObject.h"
#include "game/characters/links/IVQPfUIContainerBoxContents.h"
#include "game/characters/links/IVQPfUITipBoxContents.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/desks/VQPfTipBox.h"
#include "game/world/links/IVQPfNPCStaffBase.h"
#include "game/world/links/IVQPfUIWhatToDo.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/objects/VQPfADContainerBox.h"
#include "game/world/objects/VQPfContainerBox.h"
#include "game/world/objects/VQPfContainerSpace.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"

namespace cafe {
namespace {

using IT = VQInteractableType;

// Destroys a label the player owns and forgets it.
void ClearLabel(eng::Ref<VQObjectPoolItemBase>& label) {
    // A label that is already gone is skipped and the slot is emptied either way, so clearing an
    // empty slot does nothing.
    if (VQObjectPoolItemBase* item = label.Get()) item->DestroySelf(0.f, 0.f);
    label = nullptr;
}

}  // namespace

IVQPfNPCStaffBase* VQPfCharacterPlayer::CurrentTargetStaff() const {
    return _currentTargetStaff.Get();
}
VQPfInteractableObjectBase* VQPfCharacterPlayer::CurrentTargetInteractable() const {
    return _currentTargetInteractable.Get();
}
VQPfInteractableObjectBase* VQPfCharacterPlayer::CurrentHoldingInteractable() const {
    return _currentHoldingInteractable.Get();
}
VQPfInteractableObjectBase* VQPfCharacterPlayer::CurrentInstallableFurniture() const {
    return _currentInstallableFurniture.Get();
}

bool VQPfCharacterPlayer::_AreControlsEnabled() const {
    const VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get();
    return controls && controls->GetEnabled();
}

// Takes a localization key, not finished text; an empty key shows nothing. Text that is ready for
// display goes to IVQPfUIWhatToDo directly, as in _OnEnterInteractable.
void VQPfCharacterPlayer::_ShowWhatToDo(std::string_view key) {
    if (key.empty() || !IVQPfUIWhatToDo::HasInstance() || !VQLocaleHandler::HasInstance()) return;
    IVQPfUIWhatToDo::Instance()->ShowWhatToDo(VQLocaleHandler::Instance()->GetLocalizedString(key));
}

void VQPfCharacterPlayer::_ShowToast(std::string_view key, float seconds) {
    if (Managers::HasInstance())
        Managers::Instance()->UtilShowInformMessageWithLocalizedKey(std::string(key), seconds);
}

// Carrying something rules staff out as a target, so after a pick-up the next
// _UpdateForAimingStaff sees null and takes the outline off the staff member aimed at before.
IVQPfNPCStaffBase* VQPfCharacterPlayer::_GetAimedStaff() const {
    const VQPfUIAim* aim = _aim.Get();
    if (!aim || _currentHoldingInteractable) return nullptr;
    return aim->GetInteractableStaff();
}

VQPfInteractableObjectBase* VQPfCharacterPlayer::_GetAimedInteractableObject() const {
    const VQPfUIAim* aim = _aim.Get();
    if (!aim) return nullptr;
    VQPfInteractableObjectBase* holding = _currentHoldingInteractable.Get();
    if (!holding) return aim->GetInteractableObject(nullptr);
    // The held object narrows what can be aimed at; if it gives no list, null is passed, the same
    // as with empty hands. The pointer refers to this local, so it is valid just for the call.
    const VQPfInteractableObjectBase::AimingTypes types = holding->GetAvailableAimingTypesOnHolding();
    return aim->GetInteractableObject(types ? &*types : nullptr);
}

// Acts on a change of target alone. While the controls are off nothing is updated, so the last
// target and its outline stay as they were. _UpdateForAimingInteractable reads the
// _currentTargetStaff chosen here.
void VQPfCharacterPlayer::_UpdateForAimingStaff() {
    if (!_aim || !_AreControlsEnabled()) return;
    IVQPfNPCStaffBase* staff = _GetAimedStaff();
    IVQPfNPCStaffBase* previous = _currentTargetStaff.Get();
    if (staff == previous) return;
    _currentTargetStaff = staff;
    if (previous) _OnExitStaff(previous);
    if (staff) _OnEnterStaff(staff);
}

void VQPfCharacterPlayer::_UpdateForAimingInteractable() {
    if (!_aim || !_AreControlsEnabled()) return;
    // Staff take precedence: with a staff target the object counts as null, so an object aimed at
    // before gets its exit and loses its outline.
    VQPfInteractableObjectBase* object = _currentTargetStaff ? nullptr : _GetAimedInteractableObject();
    VQPfInteractableObjectBase* previous = _currentTargetInteractable.Get();
    if (object == previous) return;
    // The new target is set first, so the exit's refresh already sees it.
    _currentTargetInteractable = object;
    // Exit has to come before enter: it clears both hover labels and stops hold monitoring. When
    // the aim slides from one box to the next, the reverse order would wipe the label just made
    // for the new box. Both calls accept null.
    _OnExitInteractable(previous);
    _OnEnterInteractable(object);
}

void VQPfCharacterPlayer::_OnEnterStaff(IVQPfNPCStaffBase* staff) {
    if (!staff) return;
    staff->ShowStaffOutline(true);
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!cafe) return;
    const DescriptorElement::VQStaffType type = staff->StaffType();
    // Unhired staff get the hire hint whatever their type; once hired, a barista gets the
    // workstation hint and other types get none.
    if (!cafe->Staff().IsStaffHired(type)) {
        _ShowWhatToDo("WhatToDoTapToHireStaff");
    } else if (DescriptorElement::Staff_IsTypeBarista(type)) {
        _ShowWhatToDo("WhatToDoTapToSetWorkstation");
    }
}

void VQPfCharacterPlayer::_OnExitStaff(IVQPfNPCStaffBase* staff) {
    if (staff) staff->ShowStaffOutline(false);
}

// Also runs with null when the aim leaves an object for nothing; then just the tutorial direction
// is handled. The outline, labels and hold monitoring set up here are undone by
// _OnExitInteractable.
void VQPfCharacterPlayer::_OnEnterInteractable(VQPfInteractableObjectBase* object) {
    _TryToHideTutorialDirectionForTarget(object);
    if (!object) return;
    object->OnEnterRaycastTarget();
    object->ShowOutline(true, false);
    const std::string whatToDo = object->GetDescriptionWhatToDo();
    if (!whatToDo.empty() && IVQPfUIWhatToDo::HasInstance())
        IVQPfUIWhatToDo::Instance()->ShowWhatToDo(whatToDo);
    const VQType type = object->InteractableType();
    // Hold monitoring starts just for types that can be installed at a place, while the exit stops
    // it without asking the type.
    if (IT::CanInstallInteractableTypeAtPlace(type))
        if (VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get()) controls->StartMonitoringHold();
    if (IT::IsInteractableKindContainerBox(type)) {
        const auto* box = object->GetComponent<VQPfContainerBox>();
        const VQPfContainerSpace* space = box ? box->ContainerSpace() : nullptr;
        if (space && !space->IsEmpty()) {
            _TryToCreateUIContainerBoxContentsFor(space->CurrentInventoryItemType(),
                                                  space->GetCurrentOccupyCount());
        } else {
            _TryToClearUIContainerBoxContents();
        }
    } else if (const auto* reward = object->GetComponent<VQPfADContainerBox>()) {
        _TryToCreateUIContainerBoxContentsFor(reward->ADProductType(), reward->ADProductCount());
    } else if (auto* tipBox = object->GetComponent<VQPfTipBox>()) {
        _TryToCreateUITipBoxInfo(tipBox);
        // The hint asks the tip box for its amount, while the label made above reads the city
        // record of the connected desk. A tip of 0 gives TextTipBox, 0.5 gives the collect hint.
        _ShowWhatToDo(tipBox->GetCurrentTip() > 0.f ? "WhatToDoTapToCollectTip" : "TextTipBox");
    } else if (IT::IsInteractableKindTrayTrash(type)) {
        object->TryToShowTutorialHandForClick();
    }
    _RefreshInteractableActions();
}

void VQPfCharacterPlayer::_OnExitInteractable(VQPfInteractableObjectBase* object) {
    // Entering an object may have hidden the tutorial direction, so it is offered again here, even
    // when there was no previous object.
    if (_CanShowTutorialDirectionToTarget()) _TryToShowTutorialDirectionAgain();
    _TryToClearUIContainerBoxContents();
    _TryToClearUITipBoxContents();
    if (!object) return;
    object->OnExitRaycastTarget();
    object->ShowOutline(false, false);
    if (VQPfUIInputHandlerSimulator* controls = _inputSimulator.Get()) controls->StopMonitoringHold();
    // Needed when the aim moves onto nothing, since _OnEnterInteractable then returns before its
    // own refresh.
    _RefreshInteractableActions();
}

// Fills an owned slot with a fresh label. The old label is destroyed first, so a slot owns one at
// most; if the hub or pool is missing, the result is null and the slot stays empty.
VQObjectPoolItemBase* VQPfCharacterPlayer::_PopupOwnedLabel(VQObjectPoolItemType type,
                                                            eng::Ref<VQObjectPoolItemBase>& slot) {
    ClearLabel(slot);
    if (!Managers::HasInstance()) return nullptr;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    VQObjectPoolItemBase* label = pool ? pool->PopupObject<VQObjectPoolItemBase>(type, transform()) : nullptr;
    slot = label;
    return label;
}

void VQPfCharacterPlayer::_TryToCreateUIContainerBoxContentsFor(VQType type, int count) {
    _TryToClearUIContainerBoxContents();
    if (type == VQType::None || count <= 0) return;
    VQObjectPoolItemBase* label =
        _PopupOwnedLabel(VQObjectPoolItemType::VQPfUIContainerBoxContents, _uiContainerBoxContents);
    if (auto* contents = label ? label->GetComponent<IVQPfUIContainerBoxContents>() : nullptr)
        contents->SetItemContents(type, count);
}

void VQPfCharacterPlayer::_TryToCreateUITipBoxInfo(VQPfTipBox* tipBox) {
    _TryToClearUITipBoxContents();
    ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    if (!tipBox || !cafe) return;
    // The amount is looked up under the desk the tip box is connected to; zero or less leaves no
    // label, since the old one has been cleared.
    const float tip = cafe->TipBox().GetTip(tipBox->ConnectedCashierDesk());
    if (tip <= 0.f) return;
    VQObjectPoolItemBase* label =
        _PopupOwnedLabel(VQObjectPoolItemType::VQPfUITipBoxContents, _uiTipBoxContents);
    if (auto* contents = label ? label->GetComponent<IVQPfUITipBoxContents>() : nullptr)
        contents->ShowDialog(tip);
}

void VQPfCharacterPlayer::_TryToClearUIContainerBoxContents() {
    ClearLabel(_uiContainerBoxContents);
}
void VQPfCharacterPlayer::_TryToClearUITipBoxContents() {
    ClearLabel(_uiTipBoxContents);
}
// _OnExitInteractable leaves this label alone because it describes the carried box, not the
// target.
void VQPfCharacterPlayer::_TryToClearUIContainerBoxItemCount() {
    ClearLabel(_uiContainerBoxItemCount);
}

}  // namespace cafe
