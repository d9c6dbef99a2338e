#pragma once
// The payment-error banner, a scene singleton: what was wrong with a payment, or how much too much
// change was given. The banner fills the slot behind HasInstance.
#include <string>

#include "engine/core/Object.h"

namespace cafe {

class IVQPfUIPaymentErrorMessage {
public:
    virtual ~IVQPfUIPaymentErrorMessage() = default;

    virtual void ShowErrorMessage(const std::string& text) = 0;
    virtual void HideErrorMessage(float duration) = 0;

    // The implementing object must be an engine object; a destroyed banner reads as absent.
    static void SetInstance(IVQPfUIPaymentErrorMessage* banner) { _Slot() = banner; }
    static IVQPfUIPaymentErrorMessage* Instance() { return _Slot().Get(); }
    static bool HasInstance() { return _Slot().IsAlive(); }

private:
    static eng::Ref<IVQPfUIPaymentErrorMessage>& _Slot() {
        static eng::Ref<IVQPfUIPaymentErrorMessage> slot;
        return slot;
    }
};

}  // namespace cafe
