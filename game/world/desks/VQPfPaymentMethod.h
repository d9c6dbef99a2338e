#pragma once
// The payment token a customer holds out: a card or a cash model, tapped to begin the payment.
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/world/objects/VQPfInteractableTappableObject.h"

namespace cafe {

class VQPfPaymentMethod : public VQPfInteractableTappableObject {
    ENG_DESIGNER_ACCESS;

public:
    using VQPaymentType = DescriptorElement::VQPaymentType;

    void SetPaymentMethod(VQPaymentType type);
    VQPaymentType GetPaymentMethod() const { return _paymentType; }
    VQPaymentType PaymentType() const { return _paymentType; }
    void ShowPaymentMethod();
    void HidePaymentMethod();
    bool IsPaymentMethodTapped() const { return _isPaymentMethodClicked; }
    void ForceTap() { _isPaymentMethodClicked = true; }
    // Held out again: the next tap counts.
    void ResetTap() { _isPaymentMethodClicked = false; }
    eng::Transform* GetTutorialHandPoint() const;

    void _OnTapObject() override;
    void Cleanup() override;
    void ShowObject(bool /*bShow*/, bool /*withEffect*/) override {}
    void EnableGravity(bool enable) override;
    void _OnAwake() override;
    void _OnStart() override {}

private:
    void _RefreshModels();

    eng::Ref<eng::Transform> _rootCredit;
    eng::Ref<eng::Transform> _rootCash;
    eng::Ref<eng::Transform> _pivot;
    VQPaymentType _paymentType = VQPaymentType::CreditCard;
    bool _isPaymentMethodClicked = false;
};

}  // namespace cafe
