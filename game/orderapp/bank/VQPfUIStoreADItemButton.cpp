/*
 * Wires an offer's inner button to its own callback and writes the granted amount on it; the grant
 * itself happens elsewhere.
 */
#include "game/orderapp/bank/VQPfUIStoreADItemButton.h"

#include "engine/core/Format.h"
#include "game/core/helpers/Define.h"

namespace cafe {

void VQPfUIStoreADItemButton::Awake() {
    // An offer without a type, title, amount text or button stays unbound, and its clicks are not
    // forwarded.
    if (_rewardType == VQRewardADType::None || !_textTitle || !_textFreeAmount || !_btnAD) return;
    _bound = true;
    eng::Ref<VQPfUIStoreADItemButton> self(this);
    _btnAD->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (VQPfUIStoreADItemButton* offer = self.Get()) offer->OnButtonClicked(offer);
    };
}

void VQPfUIStoreADItemButton::Start() {
    eng::Text* amount = _textFreeAmount.Get();
    if (!amount) return;
    if (_rewardType == VQRewardADType::FreeEnergyInBank) {
        // Reads the same Define value the bank page pays out, so label and grant agree: 5 shows as
        // +5.
        amount->SetText(eng::Format("+{0}", Define::ADRewardFreeEnergyInBank()));
    } else if (_rewardType == VQRewardADType::FreeMoneyInBank) {
        amount->SetText(eng::Format("+{0}", Define::ADRewardFreeCashInBank()));
    }
}

void VQPfUIStoreADItemButton::SetEnabled(bool enabled) {
    if (VQPfUISimpleButton* button = _btnAD.Get()) button->SetEnabled(enabled);
}

}  // namespace cafe
