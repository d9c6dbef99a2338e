// Running a cashier desk: taking it over and leaving it, accepting drink orders, and the per-frame
// step that leads each customer from the order through the machine, the tray and the payment
// token to the checkout screen. One transition at most per frame.
#include <string>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/characters/links/IVQPfUICheckoutMethodBase.h"
#include "game/characters/links/IVQPfUIPendingCircle.h"
#include "game/characters/player/VQPfCharacterPlayer.h"
#include "game/core/flow/ControllerGame.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfCashierDeskBase.h"
#include "game/world/desks/VQPfPosDeviceBase.h"
#include "game/world/links/IVQPfUIWhatToDo.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {
namespace {

using IT = VQInteractableType;
using Status = VQPfCharacterPlayer::VQPlayerStatus;
using PaymentType = DescriptorElement::VQPaymentType;
using TID = VQTutorialID::TutorialID;

constexpr float kMachineEaseIn = 0.5f;
// Shared limit of the step hints; each hint is counted under its own tutorial ID, so one running
// out does not silence the others.
constexpr int kHintRepeats = 3;

std::string MachineNameKey(IT::VQRecipeType recipe) {
    if (IT::IsRecipeTypeCoffee(recipe)) return "CoffeeMachine";
    if (IT::IsRecipeTypeJuice(recipe)) return "JuiceMachine";
    if (IT::IsRecipeTypeBlender(recipe)) return "BlenderMachine";
    return {};
}

std::string Localized(std::string_view key) {
    return VQLocaleHandler::HasInstance() ? VQLocaleHandler::Instance()->GetLocalizedString(key)
                                          : std::string(key);
}

}  // namespace

// Replaces the first {0} alone and returns a text without one unchanged: "Wait for {0}" with "a
// blender" gives "Wait for a blender".
std::string VQPfCharacterPlayer::_FillPattern(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

bool VQPfCharacterPlayer::IsOccupyingCashierDesk() const {
    return _currentCashierDesk.IsAlive();
}
VQPfCashierDeskBase* VQPfCharacterPlayer::CurrentCashierDesk() const {
    return _currentCashierDesk.Get();
}

// Sends the state machine back to the start of a service. _StepWaitCustomer ignores a customer who
// has already paid, so the same one is not served twice.
void VQPfCharacterPlayer::NotifyPaymentComplement() {
    _playerStatus = VQPlayerStatus::Order_WaitCustomer;
}

VQPfNPCCustomer* VQPfCharacterPlayer::_PendingCustomerAt(const VQPfCashierDeskBase* desk) {
    return desk ? dynamic_cast<VQPfNPCCustomer*>(desk->PendingCustomer()) : nullptr;
}

IVQPfUICheckoutMethodBase* VQPfCharacterPlayer::_CheckoutScreen() const {
    VQObjectPoolItemBase* item = _uiPaymentMethod.Get();
    return item ? item->GetComponent<IVQPfUICheckoutMethodBase>() : nullptr;
}

void VQPfCharacterPlayer::_ActivateCamera(eng::VirtualCamera* camera, bool easeIn) {
    if (!camera) return;
    ControllerCameraManager* cameras = nullptr;
    if (ControllerGame* controller = _gameController.Get())
        cameras = dynamic_cast<ControllerCameraManager*>(controller->MyCameraManager());
    if (!cameras) cameras = eng::FindObjectOfType<ControllerCameraManager>();
    if (!cameras) return;
    // Desk, machine and staff views are authored switched off until someone looks through them.
    if (!camera->enabled()) camera->SetEnabled(true);
    if (easeIn) {
        cameras->ActivateNewCamera(camera, true, ControllerCameraManager::BlendStyle::EaseIn, kMachineEaseIn);
    } else {
        cameras->ActivateNewCamera(camera);
    }
}

// Tells the caller whether to show a hint, and counts it as shown in the same call. With a limit
// of 3, stored counts 0, 1 and 2 give true and are raised; 3 gives false and writes nothing.
// Without an archive the hint is held back.
bool VQPfCharacterPlayer::_CountHintWhileBelow(int tutorialID, int repeats) {
    if (!Managers::HasInstance() || !Managers::Instance()->Archive()) return false;
    ArchiveTutorial& record = Managers::Instance()->Archive()->Tutorial();
    const int shown = record.GetTutorialShowCountForTutorialID(tutorialID);
    if (shown >= repeats) return false;
    record.AddTutorialShowCountForTutorialID(tutorialID, 1);
    record.Save();
    return true;
}

void VQPfCharacterPlayer::_TryToClearUIPendingCircle() {
    if (VQObjectPoolItemBase* circle = _uiPendingCircle.Get()) circle->DestroySelf(0.f, 0.f);
    _uiPendingCircle = nullptr;
}

void VQPfCharacterPlayer::_TryToClearCheckoutScreen() {
    if (IVQPfUICheckoutMethodBase* screen = _CheckoutScreen()) screen->DestroySelf(0.f, 0.f);
    // Emptying the reference also mutes the old screen, because its callbacks compare themselves
    // with _uiPaymentMethod before they act.
    _uiPaymentMethod = nullptr;
}

void VQPfCharacterPlayer::_TryToShowDeliveryDeskWarningAtEntering(VQPfCashierDeskBase* desk) {
    if (!desk || !VQGameManager::HasInstance() || !Managers::HasInstance() || !VQLocaleHandler::HasInstance())
        return;
    VQGameManagerStock* stock = VQGameManager::Instance()->Stock();
    if (!stock) return;
    const VQType type = desk->InteractableType();
    const bool noMachine = stock->FindBeverageMachineForCashierDesk(type).empty();
    if (!IT::IsInteractableTypeDeliveryDesk(type)) {
        if (noMachine) _ShowToast("MessageNoMachineInCashierDesk", 2.f);
        return;
    }
    // A missing machine is reported ahead of a missing order, since an order could not be made
    // without one.
    if (noMachine) {
        _ShowToast("MessageNoMachineInDeliveryDesk", 2.f);
        return;
    }
    const auto* delivery = dynamic_cast<VQPfDeliveryDesk*>(desk);
    if (!delivery || delivery->HasDeliveryOrderInDesk()) return;
    const ArchiveCityDataWrapper* cafe = VQGameManager::CurrentCityData();
    const bool open = !cafe || cafe->GlobalData().IsCafeOpened();
    _ShowToast(open ? "MessageNoOrderInDeliveryDeskNoStock" : "MessageNoOrderInDeliveryDeskCafeClose", 2.f);
}

bool VQPfCharacterPlayer::_HandleInteractableActionStartCashierDeskCheckout(VQPfCashierDeskBase* desk) {
    if (!desk) return false;
    // Staff give up the desk before the player asks for it; Occupy can still refuse, and then the
    // player keeps input, camera and status.
    if (desk->IsOccupiedByStaff()) desk->UnoccupyStaff(true);
    if (!desk->Occupy(this)) return false;
    if (IVQTaskMyGameMain* director = _parentTask.Get()) director->TryToShowTargetIndicator(false);
    EnableInput(false);
    _ActivateCamera(desk->GetVirtualCameraForPlayer(), false);
    if (VQPfInteractableObjectBase* aimed = _currentTargetInteractable.Get())
        aimed->ShowOutline(false, false);
    _playerStatus = VQPlayerStatus::Order_WaitCustomer;
    // Setting the desk is what lets _UpdateForCheckout run; it returns at once without one.
    _currentCashierDesk = desk;
    if (IVQTaskMyGameMain* director = _parentTask.Get())
        director->TryToRemoveIndicatorForCashierDesk(desk->InteractableType());
    _TryToShowDeliveryDeskWarningAtEntering(desk);
    return true;
}

bool VQPfCharacterPlayer::_HandleInteractableActionStopCashierDeskCheckout(VQPfCashierDeskBase* desk) {
    _TryToClearUIPendingCircle();
    // The checks and Unoccupy come before the player's own state is touched, so a refusal leaves
    // input, camera and status alone.
    if (!desk || desk->OccupiedPlayer() != this || !desk->Unoccupy()) return false;
    if (IVQTaskMyGameMain* director = _parentTask.Get()) director->TryToShowTargetIndicator(true);
    _TryToClearTutorialForCheckout();
    _TryToClearCheckoutScreen();
    // The player can leave at different steps, so whatever a step may have made tappable is
    // switched off: the machine, the tray and the customer's payment item.
    if (VQPfBeverageMachineBase* machine = desk->PendingBeverageMachine()) machine->ResetAllInteractable();
    desk->PendingOrder_MakeTrayItemsInteractable(false);
    if (VQPfNPCCustomer* customer = _PendingCustomerAt(desk)) {
        customer->PaymentMethod_ShowOutline(false);
        customer->PaymentMethod_SetInteractable(false);
    }
    EnableInput(true);
    const eng::Vector3 working = desk->GetStaffWorkingPosition();
    SetPosition(working);
    SetLookAt(working + desk->GetStaffWorkingDirection());
    // The stored yaw follows the new facing; otherwise it would still hold the heading from before
    // the player took the desk.
    _targetRotateH = transform()->eulerAngles().y;
    _ActivateCamera(_characterCamera.Get(), false);
    _playerStatus = VQPlayerStatus::Normal;
    _currentCashierDesk = nullptr;
    _RefreshInteractableActions();
    if (Managers::HasInstance())
        if (ADManagerBase* ads = Managers::Instance()->AD()) ads->ShowInterstitial(0);
    return true;
}

bool VQPfCharacterPlayer::_HandleInteractableActionAcceptOrder() {
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    // Acts in the single status that offers an order, so a repeated call for the same order is
    // refused.
    if (!desk || _playerStatus != VQPlayerStatus::Order_WaitAccptOrder) return false;
    VQPfNPCCustomer* customer = _PendingCustomerAt(desk);
    // The customer can be gone by the time the action arrives; the service falls back to waiting.
    if (!customer) {
        _playerStatus = VQPlayerStatus::Order_WaitCustomer;
        return false;
    }
    // _UpdateForCheckout compares this stored recipe with the customer's current one and skips the
    // question if they match.
    desk->SetPendingOrder_AcceptedOrder(customer->FrontRecipe_GetCurrentRecipe());
    _playerStatus = VQPlayerStatus::Order_Start;
    _RefreshInteractableActions();
    return true;
}

// Watches for another customer turning up at the desk midway through a service and resets the
// player's side of it. True means this frame is used up.
bool VQPfCharacterPlayer::_StartOverIfCustomerChanged(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer) {
    // Relies on the order of the enum: the serving statuses have to be declared after
    // Order_WaitCustomer.
    const bool serving = _playerStatus > Status::Order_WaitCustomer;
    // Outside a service, or before the first mark, the present customer is simply noted as the one
    // to compare with later.
    if (!serving || !_checkoutCustomer.IsMarked()) {
        if (customer) _checkoutCustomer.Mark(customer);
        return false;
    }
    if (!_checkoutCustomer.HasChanged(customer)) return false;
    _checkoutCustomer.Mark(customer);
    _TryToClearUIPendingCircle();
    _TryToClearTutorialForCheckout();
    _TryToClearCheckoutScreen();
    _ActivateCamera(desk->GetVirtualCameraForPlayer(), false);
    _playerStatus = Status::Order_WaitCustomer;
    _RefreshInteractableActions();
    return true;
}

// Takes an unfinished payment back one step, to the customer holding out the payment item.
// _StepWaitPayFromCustomer hid that item, so it has to be held out again before it can be tapped;
// the device is cleaned up for the new attempt.
void VQPfCharacterPlayer::_ReturnToPaymentFromCustomer() {
    if (_playerStatus != Status::Checkout_WaitPaymentComplete) return;
    _playerStatus = Status::Checkout_WaitPayFromCustomer;
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    if (VQPfNPCCustomer* customer = _PendingCustomerAt(desk)) customer->PaymentMethod_HoldOutAgain();
    if (VQPfPosDeviceBase* pos = desk ? desk->PosDevice() : nullptr) pos->Cleanup();
    _RefreshInteractableActions();
}

void VQPfCharacterPlayer::_UpdateForCheckout() {
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    VQPfNPCCustomer* customer = _PendingCustomerAt(desk);
    if (!desk) return;
    // The customer check comes ahead of the null test, so the comparison also sees a customer who
    // is no longer there.
    if (_StartOverIfCustomerChanged(desk, customer) || !customer) return;
    switch (_playerStatus) {
        case Status::Order_WaitCustomer:
            _StepWaitCustomer(desk, customer);
            break;
        case Status::Order_WaitAccptOrder:
            // Moves on without the accept action if this recipe was accepted before or a machine
            // is already held. None is excluded because otherwise a missing recipe would match an
            // accepted order of None.
            if (customer->FrontRecipe_GetCurrentRecipe() != IT::VQRecipeType::None &&
                customer->FrontRecipe_GetCurrentRecipe() == desk->PendingOrder_AcceptedOrder()) {
                _playerStatus = Status::Order_Start;
            } else if (desk->PendingBeverageMachine()) {
                _playerStatus = Status::Order_Start;
            }
            break;
        case Status::Order_Start:
            _StepStart(desk);
            break;
        case Status::Order_BeginIngredient:
        case Status::Order_WaitIngredientReady:
        case Status::Order_WaitIngredientComplete:
        case Status::Order_WaitIngredientMix:
            _StepIngredient(desk);
            break;
        case Status::Order_WaitRecipe: {
            VQPfBeverageMachineBase* machine = desk->PendingBeverageMachine();
            if (!machine || !machine->IsRecipeComplete()) break;
            // The cup is taken before the machine is released, so the machine is not given up with
            // the finished drink in it.
            if (VQPfCustomerCupBase* cup = machine->PopupCustomerCup())
                desk->PendingOrder_AddCustomerCupOnTray(cup, true);
            desk->PendingOrder_UnoccupyBeverageMachine(true);
            _playerStatus = Status::Order_DeliverOrder;
            break;
        }
        case Status::Order_DeliverOrder: {
            _ActivateCamera(desk->GetVirtualCameraForPlayer(), false);
            // Read before FrontRecipe_SetComplete, so the purchase is booked for the drink just
            // made even if completing it moves the customer to the next recipe.
            const IT::VQRecipeType served = customer->FrontRecipe_GetCurrentRecipe();
            customer->FrontRecipe_SetComplete(desk->PendingOrderIndex());
            if (served != IT::VQRecipeType::None) customer->AddPurchasedRecipe(served);
            _playerStatus = Status::Order_CheckAllOrder;
            break;
        }
        case Status::Order_CheckAllOrder:
            _StepCheckAllOrder(desk, customer);
            break;
        case Status::Order_WaitDeliverOrder:
            _StepWaitDeliverOrder(desk, customer);
            break;
        case Status::Checkout_WaitPayFromCustomer:
            _StepWaitPayFromCustomer(desk, customer);
            break;
        case Status::Normal:
        // Nothing is polled while the checkout screen is open; its callbacks report the payment.
        case Status::Checkout_WaitPaymentComplete:
            break;
    }
}

// An order may be partly done when the player steps in, so the furthest stage is tested first:
// payment requested, drink completed, machine held, and last a fresh order.
void VQPfCharacterPlayer::_StepWaitCustomer(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer) {
    if (customer->DidPaymentComplete()) return;
    // With nothing to serve there is nothing to accept; _StepCheckAllOrder treats this as fully
    // served.
    if (!customer->HasFrontPurchase()) {
        _playerStatus = Status::Order_CheckAllOrder;
        return;
    }
    if (!desk->PendingOrder_IsOrderExist()) return;
    if (desk->PendingPaymentType() != PaymentType::None) {
        customer->PaymentMethod_ShowOutline(true);
        customer->PaymentMethod_SetInteractable(true);
        _playerStatus = Status::Checkout_WaitPayFromCustomer;
    } else if (customer->FrontRecipe_IsCompleted(desk->PendingOrderIndex())) {
        // With 2 recipes and the first done, the second still has to be accepted; with both done
        // the tray is next.
        _playerStatus = customer->FrontRecipe_IsAllCompleted() ? Status::Order_CheckAllOrder
                                                               : Status::Order_WaitAccptOrder;
    } else if (desk->PendingBeverageMachine()) {
        _playerStatus = Status::Order_Start;
    } else {
        _playerStatus = Status::Order_WaitAccptOrder;
        // The accept action works in this status, so the offered actions are refreshed as it
        // begins.
        _RefreshInteractableActions();
    }
}

void VQPfCharacterPlayer::_StepStart(VQPfCashierDeskBase* desk) {
    if (!desk->PendingOrder_IsOrderExist()) return;
    // A machine already held is kept: neither its recipe nor the ingredient index is reset, so
    // work on it continues where it stood.
    if (VQPfBeverageMachineBase* held = desk->PendingBeverageMachine()) {
        _ActivateCamera(held->GetVirtualCameraForPlayer(), false);
        _playerStatus = Status::Order_BeginIngredient;
        return;
    }
    VQGameManagerStock* stock = VQGameManager::HasInstance() ? VQGameManager::Instance()->Stock() : nullptr;
    VQPfBeverageMachineBase* machine =
        stock ? stock->FindNearestUnoccupiedBeverageMachineFor(
                    desk->InteractableType(), desk->transform()->position(), desk->PendingOrder())
              : nullptr;
    // No machine is free: the status stays Order_Start and the search is repeated each frame until
    // one is found.
    if (!machine) {
        const VQGameManagerDayAndNight* clock =
            VQGameManager::HasInstance() ? VQGameManager::Instance()->DayAndNight() : nullptr;
        const bool closing = clock && clock->IsTimeCafeClosed();
        // The circle is made once; without this test the repeated step would replace it each
        // frame. After closing time it is not created, and a missing clock counts as not closed.
        if (_uiPendingCircle || closing) return;
        VQObjectPoolItemBase* label =
            _PopupOwnedLabel(VQObjectPoolItemType::VQPfUIPendingCircle, _uiPendingCircle);
        if (auto* circle = label ? label->GetComponent<IVQPfUIPendingCircle>() : nullptr) {
            const std::string key = MachineNameKey(desk->PendingOrder());
            circle->SetDescription(_FillPattern(Localized("MessageNoAvailableMachine"),
                                                key.empty() ? std::string("[UNKNOWN]") : Localized(key)));
            circle->StartPendingCirlce();
        }
        _RefreshInteractableActions();
        return;
    }
    _TryToClearUIPendingCircle();
    desk->PendingOrder_OccupyBeverageMachine(machine, static_cast<IVQPfCharacterPlayer*>(this));
    machine->SetRecipeToMake(desk->PendingOrder(), desk->InteractableType());
    _ActivateCamera(machine->GetVirtualCameraForPlayer(), true);
    // Starts at the first ingredient; _StepIngredient refuses a negative index.
    desk->SetPendingIngredientIndex(0);
    _playerStatus = Status::Order_BeginIngredient;
}

// Takes each ingredient through ready and complete, then moves the index on. With 2 ingredients
// the index runs 0, 1, 2; at 2 it is past the end, which makes the cup tappable either from
// Order_BeginIngredient or, if a mix was started, from Order_WaitIngredientMix.
void VQPfCharacterPlayer::_StepIngredient(VQPfCashierDeskBase* desk) {
    VQPfBeverageMachineBase* machine = desk->PendingBeverageMachine();
    if (!machine || !desk->PendingOrder_IsOrderExist() || !VQStaticData::HasInstance()) return;
    const VQStaticDataRecipeInfo* table = VQStaticData::Instance()->RecipeInfo();
    const VQStaticDataRecipeInfo::Row* recipe = table ? table->RecipeInfoOf(desk->PendingOrder()) : nullptr;
    const int index = desk->PendingIngredientIndex();
    if (!recipe || index < 0) return;
    const int count = int(recipe->Ingredients.size());
    const bool inRange = index < count;
    const VQType ingredient = inRange ? recipe->Ingredients[size_t(index)].IngredientType : VQType::None;
    switch (_playerStatus) {
        case Status::Order_BeginIngredient:
            if (inRange) {
                machine->SetIngredientReady(ingredient, true);
                _playerStatus = Status::Order_WaitIngredientReady;
            } else {
                machine->SetCustomerCupInteractable(true, true);
                _playerStatus = Status::Order_WaitRecipe;
            }
            break;
        case Status::Order_WaitIngredientReady:
            if (!inRange || !machine->IsIngredientReadyComplete(ingredient)) break;
            // Skipped for an ingredient that is being made and not yet complete; the status moves
            // on in both cases.
            if (!machine->IsIngredientMaking(ingredient) || machine->IsIngredientComplete(ingredient))
                machine->SetIngredientReadyComplete(ingredient, true);
            _playerStatus = Status::Order_WaitIngredientComplete;
            break;
        case Status::Order_WaitIngredientComplete:
            if (!inRange || !machine->IsIngredientComplete(ingredient)) break;
            // Raised before the mix starts, so Order_WaitIngredientMix already sees whether more
            // ingredients follow. The local index keeps its old value until the next frame.
            desk->SetPendingIngredientIndex(index + 1);
            // A drink already mixed is not mixed again; in that case, or if the machine cannot mix
            // yet, the next ingredient follows.
            if (!machine->IsIngredentMixed() && machine->CanMixIngredient()) {
                machine->MixAllIngredientsToCompleteRecipe(1.f, true);
                _playerStatus = Status::Order_WaitIngredientMix;
            } else {
                _playerStatus = Status::Order_BeginIngredient;
            }
            break;
        case Status::Order_WaitIngredientMix:
            if (!machine->IsIngredentMixed()) break;
            // A mix can come midway: with 3 ingredients mixed after the second, index 2 is still
            // in range and the third is begun.
            if (inRange) {
                _playerStatus = Status::Order_BeginIngredient;
                break;
            }
            if (_CountHintWhileBelow(int(TID::TapDrinkToDeliver), kHintRepeats))
                _ShowWhatToDo("WhatToDoDeliverDrink");
            machine->TryToShowTutorialHandForClickForCustomerCup();
            machine->SetCustomerCupInteractable(true, true);
            _playerStatus = Status::Order_WaitRecipe;
            break;
        default:
            break;
    }
}

void VQPfCharacterPlayer::_StepCheckAllOrder(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer) {
    if (!customer->PurchaseFrontRecipesList()) return;
    // A current recipe index equal to the list size means served: for 2 recipes, 1 goes back for
    // the next order and 2 goes on to the tray.
    const bool allServed = !customer->HasFrontPurchase() ||
                           customer->CurrentFrontRecipe() >= int(customer->PurchaseFrontRecipes().size());
    if (!allServed) {
        _playerStatus = Status::Order_WaitCustomer;
        return;
    }
    if (!desk->PendingOrder_IsTrayHasStocks()) return;
    desk->PendingOrder_MakeTrayItemsInteractable(true);
    if (_CountHintWhileBelow(int(TID::TapRecipeToCompleteOrder), kHintRepeats))
        _ShowWhatToDo("WhatToDoTapRecipeToCompleteOrder");
    desk->TryToShowTutorialHandForTapTray();
    _playerStatus = Status::Order_WaitDeliverOrder;
}

void VQPfCharacterPlayer::_StepWaitDeliverOrder(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer) {
    if (!Managers::HasInstance() || !VQGameManager::HasInstance()) return;
    if (!desk->PendingOrder_IsTrayItemClicked()) return;
    // The tray has done its part after one tap, so it stops reacting before payment is requested.
    desk->PendingOrder_MakeTrayItemsInteractable(false);
    customer->RequestPayment(customer->SellingPriceOfPurchased(), desk, true);
    _playerStatus = Status::Checkout_WaitPayFromCustomer;
    if (_CountHintWhileBelow(int(TID::TapPaymentMethod), kHintRepeats))
        _ShowWhatToDo("WhatToDoTapPaymentMethod");
    customer->TryToShowTutorialHandClickForPayment();
}

void VQPfCharacterPlayer::_StepWaitPayFromCustomer(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer) {
    const PaymentType type = desk->PendingPaymentType();
    // Waits until the desk knows the payment type and the customer's item is tapped. A payment
    // already completed opens no screen.
    if (type == PaymentType::None || !customer->PaymentMethod_IsTapped() || customer->DidPaymentComplete())
        return;
    customer->PaymentMethod_ShowOutline(false);
    customer->PaymentMethod_SetInteractable(false);
    customer->PaymentMethod_Hide();
    customer->InvokeAnimWaitInCashierDesk();
    // One screen at a time: an open one is kept, and the status stays unchanged.
    if (_uiPaymentMethod || !Managers::HasInstance()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    VQObjectPoolItemBase* item =
        pool ? pool->PopupUIPaymentMethod<VQObjectPoolItemBase>(type, nullptr) : nullptr;
    IVQPfUICheckoutMethodBase* screen = item ? item->GetComponent<IVQPfUICheckoutMethodBase>() : nullptr;
    // An item that is no checkout screen is destroyed at once. The status is unchanged, so opening
    // can be tried again next frame.
    if (!screen) {
        if (item) item->DestroySelf(0.f, 0.f);
        return;
    }
    // Stored before StartCheckout, because the callbacks below ignore a screen that is not the one
    // in _uiPaymentMethod.
    _uiPaymentMethod = item;
    // Both references are looked up when a callback fires, so one arriving after the player or the
    // screen is gone does nothing.
    const eng::Ref<VQPfCharacterPlayer> self(this);
    // Only the screen the player has open speaks for the payment: one sliding out after a
    // booked payment, or closed at closing time, books nothing.
    const eng::Ref<VQObjectPoolItemBase> opened(item);
    screen->OnCheckoutChanged() = [self, opened](PaymentType t, float value) {
        auto* p = self.Get();
        if (p && opened && p->_uiPaymentMethod.Get() == opened.Get()) p->_OnPaymentValueChanged(t, value);
    };
    screen->OnCheckoutComplete() = [self, opened](PaymentType t, float value) {
        auto* p = self.Get();
        if (p && opened && p->_uiPaymentMethod.Get() == opened.Get()) p->_OnPaymentComplete(t, value);
    };
    const bool cash = type == PaymentType::Cash;
    // Only cash needs points and a range for change; other types pass null and zero.
    eng::Transform* from = cash ? desk->GetCashChangePointFrom() : nullptr;
    eng::Transform* to = cash ? desk->GetCashChangePointTo() : nullptr;
    const eng::Vector2 range = cash ? desk->GetCashChangeHalfRange() : eng::Vector2{0.f, 0.f};
    screen->SetTotalPrice(desk->PendingPaymentTotalPrice());
    screen->SetSubmittedCash(desk->PendingPaymentCash());
    _TryToShowTutorialForCheckout(screen, type);
    VQPfPosDeviceBase* pos = desk->PosDevice();
    if (pos) {
        pos->ShowMoneyGuide_Total(type == PaymentType::CreditCard);
        pos->ShowMoneyGuide_Change(cash);
    }
    screen->StartCheckout(from, to, eng::Vector3{range.x, range.y, 0.f});
    if (pos)
        pos->SetPaymentMethod(type, desk->PendingPaymentTotalPrice(), desk->PendingPaymentCash(),
                              customer->GetParentHandOfPaymentMethod());
    // Set last, after the exits above, so _ReturnToPaymentFromCustomer finds this status just when
    // a screen was opened.
    _playerStatus = Status::Checkout_WaitPaymentComplete;
}

void VQPfCharacterPlayer::_OnPaymentValueChanged(DescriptorElement::VQPaymentType type, float value) {
    VQPfCashierDeskBase* desk = _currentCashierDesk.Get();
    // Just cash has an amount that is passed on to the device while it changes; other payment
    // types are ignored.
    if (type != PaymentType::Cash || !desk) return;
    if (VQPfPosDeviceBase* pos = desk->PosDevice()) pos->SetPaymentCashGiving(value);
}

}  // namespace cafe
