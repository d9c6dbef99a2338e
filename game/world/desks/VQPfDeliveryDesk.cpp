/*
 * Defines the delivery desk's methods, of which only GetDeliveryManPoint reads any state. The void
 * methods return at once, and the others give back a value-initialised result: null, zero or
 * false. Callers can therefore run through the desk's whole interface without changing it.
 */
#include "game/world/desks/VQPfDeliveryDesk.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

// May be null if the working point was not set, so check it before use.
auto VQPfDeliveryDesk::GetDeliveryManPoint() const -> eng::Transform* {
    return _deliveryManWorkingPoint.Get();
}

void VQPfDeliveryDesk::DeliveryWaitLine_CreateNewItem(const VQDataTypeDeliveryOrderInfo* order) {}

// The empty braces become a null pointer here, so a caller has to test the bag before using it.
auto VQPfDeliveryDesk::DeliveryWaitLine_PopupDeliveryBag() -> VQPfDeliveryBag* {
    return {};
}

// Yields 0, which agrees with the null bag from DeliveryWaitLine_PopupDeliveryBag.
auto VQPfDeliveryDesk::DeliveryWaitLine_GetDeliveryBagCount() const -> int {
    return {};
}

void VQPfDeliveryDesk::DeliveryWaitLine_RefreshLayout() {}

void VQPfDeliveryDesk::Notify_OnCafeClosing() {}

// Stores none of its arguments, unlike the VQPfCashierDeskBase method of the same name, which
// keeps all three.
void VQPfDeliveryDesk::PendingOrder_SubmitRequestPayment(float totalPrice, VQPaymentType paymentType,
                                                         float cash) {}

void VQPfDeliveryDesk::Cleanup() {}

auto VQPfDeliveryDesk::OrderApp() const -> IVQPfUIDeliveryOrderApp* {
    return {};
}

void VQPfDeliveryDesk::_OnAwake() {}

void VQPfDeliveryDesk::_OnStart() {}

void VQPfDeliveryDesk::_OnDestroy() {}

void VQPfDeliveryDesk::_OnOccupyingByPlayer(IVQPfCharacterPlayer* player) {}

void VQPfDeliveryDesk::_OnOccupyingByStaff(IVQPfNPCStaffBase* staff) {}

void VQPfDeliveryDesk::_OnUnoccupyingByPlayer(IVQPfCharacterPlayer* player) {}

void VQPfDeliveryDesk::_OnUnoccupyingByStaff(IVQPfNPCStaffBase* staff) {}

void VQPfDeliveryDesk::Update() {}

void VQPfDeliveryDesk::_UpdateAutomaticOrder(float dt) {}

void VQPfDeliveryDesk::_UpdateSimulateCustomer(float dt) {}

auto VQPfDeliveryDesk::_TryToMakeNewOrder() -> bool {
    return {};
}

// The result is 0.f, so code that uses it as a divisor or a waiting time must allow for zero.
auto VQPfDeliveryDesk::_DrawNextOrderPeriod() -> float {
    return {};
}

// Takes the order by non-const reference but leaves it as it was and returns false.
auto VQPfDeliveryDesk::_CheckStockOfOrder(VQDataTypeDeliveryOrderInfo& order) -> bool {
    return {};
}

auto VQPfDeliveryDesk::_AcceptOrder(int index) -> bool {
    return {};
}

void VQPfDeliveryDesk::_RemoveOrder(int index) {}

void VQPfDeliveryDesk::_OpenOrderApp() {}

void VQPfDeliveryDesk::_CloseOrderApp() {}

void VQPfDeliveryDesk::_RefreshOrderAppStatus() {}

void VQPfDeliveryDesk::_OnButtonAcceptOrder(OrderPtr order) {}

void VQPfDeliveryDesk::_OnButtonDeclineOrder(OrderPtr order) {}

void VQPfDeliveryDesk::_TakeDessertsFromPlates() {}

void VQPfDeliveryDesk::_CompletePayment() {}

void VQPfDeliveryDesk::_ResetDummy() {}

void VQPfDeliveryDesk::_ShowMessage(const std::string& key) {}

void VQPfDeliveryDesk::_Screens_ShowTotalOrderList() {}

void VQPfDeliveryDesk::_Screens_ShowCurrentOrderInfo() {}

void VQPfDeliveryDesk::_Screens_SetCurrentOrder(const VQDataTypeDeliveryOrderInfo* order) {}

void VQPfDeliveryDesk::_Screens_SetCheck(VQInteractableType::VQRecipeType recipe) {}

void VQPfDeliveryDesk::_Screens_SetList() {}

}  // namespace cafe
