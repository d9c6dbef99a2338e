#pragma once
// What the player needs of a checkout screen (card keypad 40202, cash drawer 40201): it sets the
// totals and the two report slots, slides the screen in and out and runs its guided tutorial.
// The screen only reports what the player typed or counted; the player judges it.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfUICheckoutMethodBase {
public:
    // (payment type, amount): the typed total for a card, the change counted back for cash.
    using CheckoutCallback = eng::Callback<DescriptorElement::VQPaymentType, float>;

    virtual ~IVQPfUICheckoutMethodBase() = default;

    virtual DescriptorElement::VQPaymentType PaymentType() const = 0;
    // Raised after every accepted change of the input.
    virtual CheckoutCallback& OnCheckoutChanged() = 0;
    // Raised on Confirm; the screen stays open until the player stops it.
    virtual CheckoutCallback& OnCheckoutComplete() = 0;
    virtual float TotalPrice() const = 0;
    virtual void SetTotalPrice(float price) = 0;
    virtual float SubmittedCash() const = 0;
    virtual void SetSubmittedCash(float cash) = 0;

    // The cash screen flies its pieces from `cashStart` onto `cashEnd` within the half range
    // (x along world x, y along world z); the card screen ignores all three.
    virtual void StartCheckout(eng::Transform* cashStart, eng::Transform* cashEnd,
                               eng::Vector3 cashHalfRange) = 0;
    // Slides out and returns the screen to the pool.
    virtual void StopCheckout() = 0;
    virtual bool IsCheckoutTutorialStarted() const = 0;
    virtual void StartCheckoutTutorial() = 0;
    virtual void StopCheckoutTutorial() = 0;
    // Back to the pool at once.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
