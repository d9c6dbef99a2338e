// The player's action menu: the actions offered for what is aimed, carried or placed, the bar's
// dispatch, taps on the aimed object and the tray-trash pay-out.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfCustomerTrayTrash.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/mechanics/VQPfFurnitureInstallableArea.h"
#include "game/world/objects/VQPfInteractableObjectBase.h"
#include "game/world/tables/VQPfTableBase.h"

namespace cafe {
namespace {

using IT = VQInteractableType;
using Action = IT::VQInteractionType;

// The list comes from GetAllCashierDeskTypes and is searched on each call, so a type missing there
// never gets a stop button from the action list.
bool IsRunnableCashierDeskType(IT::VQType type) {
    const auto& desks = IT::GetAllCashierDeskTypes();
    return std::find(desks.begin(), desks.end(), type) != desks.end();
}

// Objects hand over bare actions, so the parameter is filled with 0. In the dispatch only the two
// desk cases read it.
void Append(IVQPfUIInteractableActions::ActionEntries& to,
            const VQPfInteractableObjectBase::ActionList& from) {
    for (Action a : from)
        to.push_back({a, 0});
}

}  // namespace

// Builds the bar's list in order of priority: the running desk first, then the ghost being placed,
// then what is aimed or carried. Desk and ghost entries can stand side by side, while the target's
// actions join only if neither added anything.
VQPfCharacterPlayer::ActionEntries VQPfCharacterPlayer::_GetCurrentAvailableInteractionActions() const {
    ActionEntries actions;
    if (VQPfCashierDeskBase* desk = _currentCashierDesk.Get()) {
        // The status and the desk must agree before an order can be accepted: the step alone is
        // not enough if the desk holds no pending order.
        if (_playerStatus == VQPlayerStatus::Order_WaitAccptOrder && desk->PendingOrder_IsOrderExist())
            actions.push_back({Action::Order_AcceptOrder, int32_t(desk->PendingOrder())});
        if (desk->IsOccupiedByPlayer() && IsRunnableCashierDeskType(desk->InteractableType()))
            actions.push_back({Action::CashierDesk_StopCheckout, int32_t(desk->InteractableType())});
    }
    if (_currentInstallableFurniture) {
        actions.push_back({Action::PlaceFurniture_Place, 0});
        const VQPfFurnitureInstallableArea* area = _currentFurnitureInstallableArea.Get();
        // Turning is offered over open floor, where there is no area, and in an area that
        // prescribes no rotation. An area with a fixed rotation takes the button away.
        if (!area || area->FixRotationTypeTo() == IT::VQRotationType::None)
            actions.push_back({Action::PlaceFurniture_Rotate, 0});
        const VQPfInteractableObjectBase* holding = _currentHoldingInteractable.Get();
        // Out of a carried box the ghost goes back by closing it; a relocated object is repacked.
        if (holding && IT::IsInteractableKindContainerBox(holding->InteractableType())) {
            actions.push_back({Action::BoxClose, 0});
        } else {
            actions.push_back({Action::PlaceFurniture_Repack, 0});
        }
    }
    // With a ghost up the list already holds PlaceFurniture_Place, so this call adds nothing.
    _AppendTargetActions(actions);
    return actions;
}

// Each step tests for an empty list, so the first one that yields something wins. Carrying a box
// while aiming at a desk, for example, skips the checkout step, then the price step, and asks the
// box; only if the box offers nothing is the desk asked.
void VQPfCharacterPlayer::_AppendTargetActions(ActionEntries& actions) const {
    VQPfInteractableObjectBase* target = _currentTargetInteractable.Get();
    VQPfInteractableObjectBase* holding = _currentHoldingInteractable.Get();
    const VQType targetType = target ? target->InteractableType() : VQType::None;
    // Checkout starts with empty hands only. The desk's type travels as the parameter, because the
    // dispatch finds the desk by it.
    if (actions.empty() && !holding && target && IT::IsInteractableKindCashierDesk(targetType))
        actions.push_back({Action::CashierDesk_StartCheckout, int32_t(targetType)});
    if (actions.empty() && target && IT::IsInteractableKindPriceTag(targetType))
        actions.push_back({Action::Price_SetPrice, 0});
    // The carried object is asked before the aimed one, and gets null when nothing is aimed.
    if (actions.empty() && holding) Append(actions, holding->GetInteractableActionsForHolding(target));
    if (actions.empty() && target) Append(actions, target->GetInteractableActionsForTarget(holding));
}

std::optional<VQPfCharacterPlayer::ActionEntries>
VQPfCharacterPlayer::_GetCurrentAvailableInteractionActionsForTap() const {
    // A null result means taps are blocked, an empty list that nothing is on offer; _OnTapObject
    // treats both as no action.
    if (_currentCashierDesk || _currentFurnitureInstallableArea || _currentInstallableFurniture)
        return std::nullopt;
    ActionEntries actions;
    _AppendTargetActions(actions);
    return actions;
}

void VQPfCharacterPlayer::_RefreshInteractableActions() {
    IVQPfUIInteractableActions* bar = _uiInteractableAction.Get();
    if (!bar) return;
    // Desk entries too reach the bar only while one of these three is set.
    const bool engaged =
        _currentTargetInteractable || _currentHoldingInteractable || _currentInstallableFurniture;
    const ActionEntries actions = engaged ? _GetCurrentAvailableInteractionActions() : ActionEntries{};
    if (actions.empty()) {
        bar->HideInteractableButtons(true);
        return;
    }
    bar->ShowInteractableButtons(actions, true);
    _TryToShowTutorialActionForTask();
    _TryToShowTutorialActionForMakeRecipe(actions);
}

// Runs the handler for one action, from a bar button or from a tap, which passes a null button. A
// handler that fails leaves the bar as it stands; one that succeeds rebuilds it, unless its case
// turned the refresh off.
void VQPfCharacterPlayer::_OnInvokeInteractionType(eng::Component* /*button*/, VQInteractionType type,
                                                   int32_t parameter) {
    bool succeeded = false;
    bool refresh = true;
    switch (type) {
        case Action::CashierDesk_StartCheckout:
        case Action::CashierDesk_StopCheckout: {
            if (parameter == int32_t(VQType::None) || !VQGameManager::HasInstance()) return;
            VQGameManagerStock* stock = VQGameManager::Instance()->Stock();
            // The desk is looked up by type, not taken from the aim, so stopping works whatever
            // the crosshair is on.
            VQPfCashierDeskBase* desk = stock ? stock->CashierDesk_Get(VQType(parameter)) : nullptr;
            if (!desk) return;
            succeeded = type == Action::CashierDesk_StartCheckout
                            ? _HandleInteractableActionStartCashierDeskCheckout(desk)
                            : _HandleInteractableActionStopCashierDeskCheckout(desk);
            break;
        }
        case Action::CommonPickUp:
            succeeded = _HandleInteractableActionPickUp();
            break;
        case Action::CommonDrop:
            succeeded = _HandleInteractableActionDrop();
            break;
        case Action::BoxOpen:
            succeeded = _HandleInteractableActionBoxOpen();
            break;
        case Action::BoxClose:
            succeeded = _HandleInteractableActionBoxClose();
            break;
        case Action::BoxPlaceItem:
            // The button stays for the next item.
            succeeded = _HandleInteractableActionBoxPlaceItem();
            refresh = false;
            break;
        case Action::BoxThrowAway:
            succeeded = _HandleInteractableActionBoxThrowAway();
            break;
        case Action::Price_SetPrice:
            succeeded = _HandleInteractableActionSetPrice();
            break;
        case Action::PlaceFurniture_Place:
            succeeded = _HandleInteractableActionPlaceFurniture();
            break;
        case Action::PlaceFurniture_Rotate:
            succeeded = _HandleInteractableActionRotateFurniture();
            // The bar stays as it is after a turn, so the same button can be pressed again.
            refresh = false;
            break;
        case Action::PlaceFurniture_Repack:
            succeeded = _HandleInteractableActionRepackFurniture();
            break;
        case Action::Order_AcceptOrder:
            succeeded = _HandleInteractableActionAcceptOrder();
            break;
        default:
            return;
    }
    if (succeeded && refresh) _RefreshInteractableActions();
}

void VQPfCharacterPlayer::_OnTapObject(VQPfInteractableObjectBase* object) {
    // A tap counts only on the object the aim tracking currently holds, and not during the
    // automatic turn or while a desk is run.
    if (_simulateInputFlag || !object || object != _currentTargetInteractable.Get() || _currentCashierDesk)
        return;
    // The type is copied first, since the object is not touched again once its handler has run.
    const VQType type = object->InteractableType();
    if (IT::IsInteractableKindTrayTrash(type)) {
        _OnHandleTapObjectTrayTrash(object);
    } else if (type == VQType::SignBoard_Open) {
        _OnHandleTapObjectSignBoardOpen(object);
    } else if (IT::IsInteractableKindTipBox(type)) {
        _OnHandleTapObjectTipBox(object);
    } else if (IT::IsInteractableKindADContainerBox(type)) {
        _OnHandleTapObjectADContainerBox(object);
        // The other special kinds go on to the menu actions below; this one ends here.
        return;
    }
    const std::optional<ActionEntries> taps = _GetCurrentAvailableInteractionActionsForTap();
    if (!taps || taps->empty()) return;
    if (IT::IsInteractableKindTrashCan(type)) {
        // A tap on a can only ever throws the carried box in.
        const auto it = std::find_if(taps->begin(), taps->end(),
                                     [](const ActionEntry& e) { return e.Type == Action::BoxThrowAway; });
        if (it != taps->end()) _OnInvokeInteractionType(nullptr, it->Type, it->Parameter);
        return;
    }
    // The first entry is the tap's default, so the order in which an object lists its actions
    // decides what a tap does. Aiming at a desk with empty hands gives the single entry
    // CashierDesk_StartCheckout.
    _OnInvokeInteractionType(nullptr, taps->front().Type, taps->front().Parameter);
}

// Clears the tray from the table, then settles its archive entry: tip, removal, task report.
// Without an entry the tray still goes, but nothing is paid or reported.
void VQPfCharacterPlayer::_OnHandleTapObjectTrayTrash(VQPfInteractableObjectBase* object) {
    if (!object || !Managers::HasInstance()) return;
    Managers* hub = Managers::Instance();
    auto* trash = object->GetComponent<VQPfCustomerTrayTrash>();
    if (!trash) return;
    trash->TryToClearTutorialHandForClick();
    VQPfTableBase* table = trash->ParentTable.Get();
    const int chair = trash->ParentChairIndex;
    if (!table || chair < 0) return;
    if (AudioManager* audio = hub->Audio()) audio->PlaySfxTapTrayTrash();
    // Position and table ID are read before RemoveTrayTrash, because the trash object may go with
    // it; neither it nor its component is used afterwards.
    const eng::Vector3 position = trash->transform()->position();
    const uint64_t tableID = table->ID();
    table->RemoveTrayTrash(chair);

    ArchiveManager* archive = hub->Archive();
    ArchiveCityDataWrapper* cafe = archive ? archive->CurrentCityData() : nullptr;
    if (!cafe) return;
    const ArchiveCityDataTrashData* entry = cafe->TrashInTable().TrashDataOfChair(tableID, chair);
    if (!entry) return;
    // The tip is copied while the entry is still there; RemoveTrashOfChair below takes the entry
    // out.
    const float tip = entry->CashTip;
    // A tip of 0 skips the effect, sound and money, yet the entry is still removed and the task
    // reported. A missing director costs only the effect, not the money.
    if (tip > 0.f) {
        if (IVQTaskMyGameMain* director = _parentTask.Get())
            director->ShowMoneyCollectedEffectAt(position, tip);
        if (AudioManager* audio = hub->Audio()) audio->PlaySfxCashCollected();
        VQGameManager::AddMoney(tip);
    }
    cafe->TrashInTable().RemoveTrashOfChair(tableID, chair, true);
    _ReportTask(VQTaskType::VQTask::Task_CleanTable);
    // The ad comes last, once the tip is booked and the task reported.
    if (ADManagerBase* ads = hub->AD()) ads->ShowInterstitial(0);
}

}  // namespace cafe
