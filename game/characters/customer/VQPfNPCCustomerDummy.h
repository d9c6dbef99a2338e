#pragma once
// The delivery desk's customer without a body: orders, payment and tips as a walk-in customer,
// every look, animation, bubble and token hook silent.
#include "game/characters/customer/VQPfNPCCustomer.h"
#include "game/world/links/IVQPfNPCCustomerDummy.h"

namespace cafe {

class VQPfNPCCustomerDummy : public VQPfNPCCustomer, public virtual IVQPfNPCCustomerDummy {
public:
    void _MyAwake() override {}
    void _MyStart() override {}
    void _OnShowPaymentPassover(VQPaymentType /*paymentType*/, bool /*isRequestByPlayer*/) override {}
    void HideChatDialogRecipeWith() override {}
    void ShowChatDialogRecipeWith(VQRecipeType /*recipe*/) override {}
    void ShowChatDialogEmojiWith(DescriptorElement::VQNPCEmotionType /*emotion*/) override {}
    void InvokeAnim(VQNPCAnimType /*animType*/) override {}
    void InvokeAnimPickUp(eng::Vector3 /*itemPosition*/) override {}
    void InvokeAnimWaitInCashierDesk() override {}
    eng::Transform* GetParentHandOfPaymentMethod() override;
    void Cleanup() override { VQPfNPCCustomer::Cleanup(); }
};

}  // namespace cafe
