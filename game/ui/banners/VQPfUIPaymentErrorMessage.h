#pragma once
// The payment-error banner: what was wrong with a payment, or how much too much change was given.
// The frame pops in as it shows.
#include "game/characters/links/IVQPfUIPaymentErrorMessage.h"
#include "game/ui/banners/VQPfUIBannerBase.h"

namespace cafe {

class VQPfUIPaymentErrorMessage : public VQPfUIBannerBase<VQPfUIPaymentErrorMessage>,
                                  public IVQPfUIPaymentErrorMessage {
    ENG_DESIGNER_ACCESS;

public:
    using VQPfUIBannerBase<VQPfUIPaymentErrorMessage>::HasInstance;
    using VQPfUIBannerBase<VQPfUIPaymentErrorMessage>::Instance;

    VQPfUIPaymentErrorMessage() { _fadeInDuration = 0.1f; }
    void ShowErrorMessage(const std::string& text) override { _Show(text, true, false); }
    void HideErrorMessage(float duration) override { _Hide(duration); }
    void _Initialize() { _Hide(0); }

protected:
    eng::Text* _Label() const override { return _textErrorMessage.Get(); }
    void _OnRegistered() override { IVQPfUIPaymentErrorMessage::SetInstance(this); }

private:
    eng::Ref<eng::Text> _textErrorMessage;
};

}  // namespace cafe
