#pragma once
// The pooled delivery order app (item 40122) opened by the delivery desk.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"

namespace cafe {

class IVQPfUIDeliveryOrderApp {
public:
    using OrderPtr = std::shared_ptr<VQDataTypeDeliveryOrderInfo>;
    using OrderList = std::vector<OrderPtr>;

    virtual ~IVQPfUIDeliveryOrderApp() = default;

    // Set by the desk.
    virtual eng::Callback<OrderPtr>& OnButtonAcceptOrder() = 0;
    virtual eng::Callback<OrderPtr>& OnButtonDeclineOrder() = 0;
    // Ignored while already showing; onExit runs with the app when it closes.
    virtual void ShowDialog(const OrderList& orders,
                            std::function<void(IVQPfUIDeliveryOrderApp*)> onExit) = 0;
    virtual void RefreshOrderList(const OrderList& orders) = 0;
    virtual void ShowErrorMessage(bool bShow) = 0;
    virtual void SetErrorMessage(const std::string& text) = 0;
    virtual void DestroySelf(float delay, float duration) = 0;
};

}  // namespace cafe
