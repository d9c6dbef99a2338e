#include "game/world/desks/VQPfCashierDeskBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCashierDeskBase::PendingOrder_SubmitRequestPayment(float totalPrice, VQPaymentType paymentType,
                                                            float cash) {}

auto VQPfCashierDeskBase::PosDevice() const -> VQPfPosDeviceBase* {
    return {};
}

auto VQPfCashierDeskBase::InstallableAreaForBeverageMachine() const
    -> std::vector<VQPfFurnitureInstallableArea*> {
    return {};
}

auto VQPfCashierDeskBase::PendingCustomer() const -> IVQPfNPCCustomer* {
    return {};
}

auto VQPfCashierDeskBase::PendingBeverageMachine() const -> VQPfBeverageMachineBase* {
    return {};
}

auto VQPfCashierDeskBase::TipBox() const -> VQPfTipBox* {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_RegisterCustomer(IVQPfNPCCustomer* customer) -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_UnregisterCustomer(IVQPfNPCCustomer* customer) -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_AddPurchaseItemsOnTray(
    const std::vector<VQPfInteractableObjectBase*>& items, bool withEffect) -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_AddCustomerCupOnTray(VQPfCustomerCupBase* cup, bool withEffect)
    -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_MakeTrayItemsInteractable(bool interactable) -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_IsTrayHasStocks() const -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_IsTrayItemClicked() const -> bool {
    return {};
}

auto VQPfCashierDeskBase::PopupCustomerTray() -> VQPfCustomerTray* {
    return {};
}

auto VQPfCashierDeskBase::PeekCustomerTray() const -> VQPfCustomerTray* {
    return {};
}

void VQPfCashierDeskBase::TryToShowTutorialHandForTapTray() {}

auto VQPfCashierDeskBase::PendingOrder_MakeNewOrder(VQRecipeType newOrder, int frontRecipeIndex) -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_OccupyBeverageMachine(VQPfBeverageMachineBase* machine,
                                                             IVQPfCharacterPlayer* player) -> bool {
    return {};
}

auto VQPfCashierDeskBase::PendingOrder_OccupyBeverageMachine(VQPfBeverageMachineBase* machine,
                                                             IVQPfNPCStaffBase* staff) -> bool {
    return {};
}

void VQPfCashierDeskBase::PendingOrder_UnoccupyBeverageMachine(bool cleanupBeverageStatus) {}

void VQPfCashierDeskBase::ClearCustomer() {}

auto VQPfCashierDeskBase::GetCashChangePointTo() const -> eng::Transform* {
    return {};
}

auto VQPfCashierDeskBase::GetCashChangePointFrom() const -> eng::Transform* {
    return {};
}

void VQPfCashierDeskBase::TipBox_Show(bool show) {}

void VQPfCashierDeskBase::TipBox_SetCurrentTip(float amount) {}

void VQPfCashierDeskBase::TipBox_SetMaxTip(float amount) {}

void VQPfCashierDeskBase::TipBox_AddTip(float tip, eng::Transform* moneyFrom, bool isByPlayer) {}

auto VQPfCashierDeskBase::TipBox_GetConnectedCashierDesk() const -> VQType {
    return {};
}

auto VQPfCashierDeskBase::TipBox_IsValid() const -> bool {
    return {};
}

void VQPfCashierDeskBase::_OnConsumingIngredient(VQType ingredient, int count) {}

auto VQPfCashierDeskBase::_ConsumeIngredientFromGameManager(VQType ingredient, int count) -> ConsumedPlaces {
    return {};
}

void VQPfCashierDeskBase::_OnAwake() {}

void VQPfCashierDeskBase::_OnDestroy() {}

void VQPfCashierDeskBase::_KillTween() {}

void VQPfCashierDeskBase::Cleanup() {}

auto VQPfCashierDeskBase::_OccupyMachine(VQPfBeverageMachineBase* machine) -> bool {
    return {};
}

}  // namespace cafe
