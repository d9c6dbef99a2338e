#pragma once
// The delivery desk's terminal: it shows nothing and may carry a second order screen.
#include "game/world/desks/VQPfPosDeviceBase.h"

namespace cafe {

class VQPfDeliveryOrderScreen;

class VQPfPosDeviceDelivery : public VQPfPosDeviceBase {
    ENG_DESIGNER_ACCESS;

public:
    VQPfDeliveryOrderScreen* OrderScreen() const;

    void _OnAwake() override {}
    void Cleanup() override {}
    void SetPaymentMethod(VQPaymentType /*paymentType*/, float /*totalPrice*/, float /*cashReceived*/,
                          eng::Transform* /*parentOfPayment*/) override {}
    void SetPaymentCashGiving(float /*cashGiving*/) override {}
    void NotifyPaymentCorrect(bool /*isByPlayer*/) override {}
    void NotifyCustomerLeave() override {}

private:
    eng::Ref<VQPfDeliveryOrderScreen> _orderScreen;
};

}  // namespace cafe
