#pragma once
// The card keypad (pool 40202): the player types the total shown on the register. The amount is
// kept in whole cents and handed out as money; a guided tutorial points at each key in turn.
#include <map>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/checkout/VQPfUICheckoutCardItem.h"
#include "game/ui/checkout/VQPfUICheckoutMethodBase.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUICheckoutCard : public VQPfUICheckoutMethodBase {
    ENG_DESIGNER_ACCESS;

public:
    using ButtonType = VQPfUICheckoutCardItem::ButtonType;

    static constexpr int _maxDigitCount = 7;
    static constexpr int _maxDecimalPointCount = 2;
    static constexpr float _durationMoveCashObject = 0.75f;

    void StartCheckout(eng::Transform* cashStart, eng::Transform* cashEnd,
                       eng::Vector3 cashHalfRange) override;
    void StopCheckout() override;
    bool IsCheckoutTutorialStarted() const override;
    void StartCheckoutTutorial() override;
    void StopCheckoutTutorial() override;
    void Cleanup() override;

    // The key order that types `total`: integer digits, then the point and the decimals left
    // after dropping trailing zeros. Empty for 0.
    static std::vector<ButtonType> TutorialOrderOf(float total);

    const std::string& CurrentInputString() const { return _currentInputString; }
    float CurrentAmount() const { return _currentCashAmountValue; }
    VQPfUIHandClick* HandClick() const { return _handClick.Get(); }
    VQPfUICheckoutCardItem* KeyOf(ButtonType type) const;
    VQPfUISimpleButton* ConfirmButton() const { return _btnConfirm.Get(); }
    VQPfUISimpleButton* ResetButton() const { return _btnReset.Get(); }

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override {}
    void _KillTween() override;

private:
    void _OnDigitButtonClicked(ButtonType type, VQPfUISimpleButton* button);
    void _OnButtonReset(VQPfUISimpleButton* button);
    void _OnButtonConfirm(VQPfUISimpleButton* button);
    int _InputLength() const;
    void _ClearInput();
    void _RefreshAmount();
    void _PointHand();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _textTitleTotal;
    eng::Ref<eng::Text> _textCurrentValue;
    std::vector<eng::Ref<VQPfUICheckoutCardItem>> _cardButtons;
    eng::Ref<VQPfUISimpleButton> _btnConfirm;
    eng::Ref<VQPfUISimpleButton> _btnReset;
    float _durationShowUp = 0.75f;

    std::string _currentInputString;
    std::vector<int> _currentInputIntegerPart;
    bool _currentInputDot = false;
    std::vector<int> _currentInputDecimalPart;
    float _currentCashAmountValue = 0;
    eng::Vector3 _originalPivotLocalPosition{0};
    std::map<ButtonType, eng::Ref<VQPfUICheckoutCardItem>> _digitButtonCache;
    eng::Ref<VQPfUIHandClick> _handClick;
    std::vector<ButtonType> _tutorialCheckoutButtonOrder;
    int _currentTutorialCheckoutButtonOrder = 0;
    bool _wired = false;
};

}  // namespace cafe
