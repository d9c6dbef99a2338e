/*
 * Declares a checkout desk that runs two small state machines, each with its own status and
 * elapsed-time counter, on top of the cashier desk base. One status belongs to automatic ordering,
 * the other to the simulated customer. Waiting orders are kept in a list of shared pointers, and
 * the order being served has a separate pointer of its own. Bags go through a wait line, and order
 * display goes through a group of private screen methods.
 */
#pragma once
// Serves orders of the delivery service: orders arrive by themselves while the cafe is open and
// wait (at most five) on the order TV; a dummy customer owned by the desk runs the ordinary
// checkout for the accepted order, and the desk completes the payment itself by packing a bag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/world/desks/VQPfCashierDeskBase.h"

namespace cafe {

class IVQPfNPCCustomerDummy;
class IVQPfUIDeliveryOrderApp;
class VQDataTypeDeliveryOrderInfo;
class VQPfDeliveryBag;
class VQPfDeliveryOrderTV;
class VQPfDeliveryWaitLine;
class VQPfPosDeviceDelivery;

class VQPfDeliveryDesk : public VQPfCashierDeskBase {
    ENG_DESIGNER_ACCESS;

public:
    using OrderPtr = std::shared_ptr<VQDataTypeDeliveryOrderInfo>;
    using OrderList = std::vector<OrderPtr>;

    enum class _VQAutomaticOrderStatus : int32_t { None = 0, InitialDelay = 1, AutoOrder = 2 };
    enum class _VQSimulateCustomerStatus : int32_t {
        None = 0,
        WaitUntilNewOrder = 1,
        WaitUntilAcceptOrder = 2,
        WaitUntilOccupyCashier = 3,
        Customer_OccupyCashierDesk = 4,
        Customer_MakeNewOrderForRecipe = 5,
        Customer_WaitUntilOrderForRecipe = 6,
        Customer_WaitCompleteAllOrder = 7,
        Customer_WaitPaymentComplete = 8,
    };

    static constexpr float _durationWaitNewOrder = 1.0f;
    static constexpr float _durationStaffAcceptOrder = 1.5f;

    // Looks at the waiting list alone; _currentDeliveryOrder plays no part in the answer.
    bool HasDeliveryOrderInDesk() const { return !_pendingDeliveryOrderData.empty(); }
    // Hands out the live list by reference, so a caller that keeps it across a change to the
    // orders must take a copy.
    const OrderList& GetCurrentDeliveryOrderList() const { return _pendingDeliveryOrderData; }
    eng::Transform* GetDeliveryManPoint() const;
    void DeliveryWaitLine_CreateNewItem(const VQDataTypeDeliveryOrderInfo* order);
    VQPfDeliveryBag* DeliveryWaitLine_PopupDeliveryBag();
    int DeliveryWaitLine_GetDeliveryBagCount() const;
    // In VQPfDeliveryWaitLine a pop leaves the remaining bags where they stand, and a layout
    // refresh then moves them to their new points.
    void DeliveryWaitLine_RefreshLayout();
    void Notify_OnCafeClosing();
    void PendingOrder_SubmitRequestPayment(float totalPrice, VQPaymentType paymentType, float cash) override;
    void Cleanup() override;
    // Only the status changes here. _elapsedAutomaticOrder keeps its value, so a caller that needs
    // the new state timed from zero has to reset it separately.
    void _TransitAutomaticOrderStatusTo(_VQAutomaticOrderStatus status) { _statusAutomaticOrder = status; }
    // As with the automatic status, the matching timer, _elapsedSimulateCustomer, is left
    // untouched.
    void _TransitSimulateCustomerStatusTo(_VQSimulateCustomerStatus status) {
        _statusSimulateCustomer = status;
    }

    _VQAutomaticOrderStatus AutomaticOrderStatus() const { return _statusAutomaticOrder; }
    _VQSimulateCustomerStatus SimulateCustomerStatus() const { return _statusSimulateCustomer; }
    const OrderPtr& CurrentDeliveryOrder() const { return _currentDeliveryOrder; }
    IVQPfUIDeliveryOrderApp* OrderApp() const;

    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
    void _OnDrawGizmos() override {}
    void _OnOccupyingByPlayer(IVQPfCharacterPlayer* player) override;
    void _OnOccupyingByStaff(IVQPfNPCStaffBase* staff) override;
    void _OnUnoccupyingByPlayer(IVQPfCharacterPlayer* player) override;
    void _OnUnoccupyingByStaff(IVQPfNPCStaffBase* staff) override;

protected:
    void Update() override;

private:
    void _UpdateAutomaticOrder(float dt);
    void _UpdateSimulateCustomer(float dt);
    bool _TryToMakeNewOrder();
    float _DrawNextOrderPeriod();
    // Drops recipes the stock no longer covers; false when none is left.
    bool _CheckStockOfOrder(VQDataTypeDeliveryOrderInfo& order);
    bool _AcceptOrder(int index);
    void _RemoveOrder(int index);
    void _OpenOrderApp();
    void _CloseOrderApp();
    void _RefreshOrderAppStatus();
    // Taking the pointer by value gives the handler its own share, so the order stays alive even
    // if the list drops it meanwhile.
    void _OnButtonAcceptOrder(OrderPtr order);
    void _OnButtonDeclineOrder(OrderPtr order);
    void _TakeDessertsFromPlates();
    void _CompletePayment();
    void _ResetDummy();
    void _ShowMessage(const std::string& key);
    // The five screen operations go to the TV's screen and to the terminal's.
    void _Screens_ShowTotalOrderList();
    // The order screen ignores content meant for the page that is not showing, so this has to
    // precede setting the current order or a check, just as the total list page must be shown
    // before its list is set.
    void _Screens_ShowCurrentOrderInfo();
    void _Screens_SetCurrentOrder(const VQDataTypeDeliveryOrderInfo* order);
    void _Screens_SetCheck(VQInteractableType::VQRecipeType recipe);
    void _Screens_SetList();

    eng::Ref<IVQPfNPCCustomerDummy> _dummyCustomer;
    eng::Ref<VQPfDeliveryOrderTV> _orderTV;
    eng::Ref<VQPfDeliveryWaitLine> _deliveryWaitLine;
    eng::Ref<eng::Transform> _deliveryManWorkingPoint;
    float _initialDelay = 3;
    eng::Vector2 _orderingPeriodRange{5, 7.5f};
    int _maxOrderCount = 5;
    eng::Ref<VQPfPosDeviceDelivery> _POSDelivery;
    _VQAutomaticOrderStatus _statusAutomaticOrder = _VQAutomaticOrderStatus::None;
    float _elapsedAutomaticOrder = 0;
    float _nextOrderPeriod = 5;
    int _nextOrderNumber = 1;
    _VQSimulateCustomerStatus _statusSimulateCustomer = _VQSimulateCustomerStatus::None;
    float _elapsedSimulateCustomer = 0;
    OrderList _pendingDeliveryOrderData;
    eng::Ref<IVQPfUIDeliveryOrderApp> _uiDeliveryOrderApp;
    // Shared ownership keeps this order valid independently of the waiting list, which matters
    // because the screens receive it as a raw pointer.
    OrderPtr _currentDeliveryOrder;
};

}  // namespace cafe
