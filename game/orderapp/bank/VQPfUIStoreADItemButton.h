/*
 * Turns a plain button's click into a callback that carries the offer itself, so one listener can
 * serve several offers and read RewardType to tell them apart. The type and widgets are set on the
 * component from outside the code shown in the class.
 */
#pragma once
// One bank offer: a rewarded placement, the amount it grants and the button that asks for it.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "game/core/hub/VQRewardElement.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIStoreADItemButton : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQRewardADType = VQRewardElement::VQRewardADType;

    eng::Callback<VQPfUIStoreADItemButton*> OnButtonClicked;

    VQRewardADType RewardType() const { return _rewardType; }
    void SetEnabled(bool enabled);
    // True once Awake has found a reward type and its required widgets and wired the click.
    bool IsBound() const { return _bound; }
    VQPfUISimpleButton* Button() const { return _btnAD.Get(); }
    const eng::Text* FreeAmountText() const { return _textFreeAmount.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    VQRewardADType _rewardType = VQRewardADType::None;
    eng::Ref<eng::Text> _textTitle;
    eng::Ref<eng::Text> _textFreeAmount;
    eng::Ref<VQPfUISimpleButton> _btnAD;
    bool _bound = false;
};

}  // namespace cafe
