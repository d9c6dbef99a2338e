#pragma once
// A pooled stand-in for the card and cash checkout screens: it keeps the totals and the two report
// slots the player sets, and whether its guided tutorial runs.
#include "PlayerDialogDoubles.h"
#include "game/characters/links/IVQPfUICheckoutMethodBase.h"

namespace cafe::test {

class FakeCheckoutScreen : public PooledDialog, public IVQPfUICheckoutMethodBase {
public:
    using Pay = DescriptorElement::VQPaymentType;
    Pay PaymentType() const override { return type; }
    CheckoutCallback& OnCheckoutChanged() override { return changed; }
    CheckoutCallback& OnCheckoutComplete() override { return complete; }
    float TotalPrice() const override { return total; }
    void SetTotalPrice(float price) override { total = price; }
    float SubmittedCash() const override { return cash; }
    void SetSubmittedCash(float value) override { cash = value; }
    void StartCheckout(eng::Transform*, eng::Transform*, eng::Vector3) override { ++shown; }
    void StopCheckout() override { DestroySelf(0.f, 0.f); }
    bool IsCheckoutTutorialStarted() const override { return tutorial; }
    void StartCheckoutTutorial() override { tutorial = true; }
    void StopCheckoutTutorial() override { tutorial = false; }
    void DestroySelf(float delay, float duration) override { PooledDialog::DestroySelf(delay, duration); }
    void CleanupObjectPool() override {
        PooledDialog::CleanupObjectPool();
        tutorial = false;
        changed = nullptr;
        complete = nullptr;
    }

    Pay type = Pay::CreditCard;
    float total = 0.f, cash = 0.f;
    bool tutorial = false;
    CheckoutCallback changed, complete;
};

}  // namespace cafe::test
