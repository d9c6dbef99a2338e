#pragma once
// The payment terminal interface that desks and workers call; every operation does nothing here.
#include "engine/core/Component.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class Transform;
}

namespace cafe {

class VQPfPosDeviceBase : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQPaymentType = DescriptorElement::VQPaymentType;

    // In slot order.
    virtual void _OnAwake() {}
    virtual void _OnStart() {}
    virtual void _OnDestroy() {}
    virtual void Cleanup() {}
    virtual void SetPaymentMethod(VQPaymentType /*paymentType*/, float /*totalPrice*/, float /*cashReceived*/,
                                  eng::Transform* /*parentOfPayment*/) {}
    virtual void SetPaymentCashGiving(float /*cashGiving*/) {}
    virtual void NotifyPaymentCorrect(bool /*isByPlayer*/) {}
    virtual void NotifyCustomerLeave() {}
    virtual void ShowMoneyGuide_Total(bool /*bShow*/) {}
    virtual void ShowMoneyGuide_Change(bool /*bShow*/) {}
    virtual eng::Transform* GetMoneyGuidePoint_Total();
    virtual eng::Transform* GetMoneyGuidePoint_Change();

protected:
    void Awake() override { _OnAwake(); }
    void Start() override { _OnStart(); }
    void OnDestroy() override { _OnDestroy(); }
};

}  // namespace cafe
