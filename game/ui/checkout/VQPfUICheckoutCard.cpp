/*
 * Runs the card keypad: key presses build up an amount, which goes to the checkout callbacks on
 * changes and on confirm. _MyAwake wires the keys and records the resting position that the slides
 * use. The input is an integer digit list, a point flag and a decimal digit list; _RefreshAmount
 * derives the amount and the shown text from these, so code that edits them must call it
 * afterwards. The tutorial uses the same key handler, which then lets through only Back and the
 * next key in the order.
 */
#include "game/ui/checkout/VQPfUICheckoutCard.h"

#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/hub/AudioManager.h"
#include "game/core/hub/Managers.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

void VQPfUICheckoutCard::_MyAwake() {
    // A return before the end of this method leaves _wired false, and the pivot is then neither
    // slid nor put back.
    if (!_pivot || !_textTitleTotal || !_textCurrentValue || _cardButtons.empty()) return;
    for (const auto& ref : _cardButtons) {
        VQPfUICheckoutCardItem* key = ref.Get();
        // Each key type may appear once, because the cache maps a type to a single key.
        if (!key || _digitButtonCache.count(key->DigitType())) return;
        key->OnDigitButtonClicked = [this](ButtonType type, VQPfUISimpleButton* b) {
            _OnDigitButtonClicked(type, b);
        };
        _digitButtonCache[key->DigitType()] = key;
    }
    VQPfUISimpleButton* confirm = _btnConfirm.Get();
    VQPfUISimpleButton* reset = _btnReset.Get();
    if (!confirm || !reset) return;
    reset->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonReset(b); };
    confirm->OnButtonClicked = [this](VQPfUISimpleButton* b) { _OnButtonConfirm(b); };
    _ClearInput();
    // The layout is rebuilt before the position is read, so the stored resting place is the
    // laid-out one.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_pivot.Get());
    _originalPivotLocalPosition = _pivot->localPosition();
    _wired = true;
}

VQPfUICheckoutCardItem* VQPfUICheckoutCard::KeyOf(ButtonType type) const {
    auto it = _digitButtonCache.find(type);
    return it == _digitButtonCache.end() ? nullptr : it->second.Get();
}

void VQPfUICheckoutCard::_KillTween() {
    if (eng::RectTransform* p = _pivot.Get()) eng::Tweens::Kill(p);
}

// The point takes up a place too: 1234.56 fills all seven, and 1234567 leaves no room for a point.
int VQPfUICheckoutCard::_InputLength() const {
    return int(_currentInputIntegerPart.size()) + (_currentInputDot ? 1 : 0) +
           int(_currentInputDecimalPart.size());
}

void VQPfUICheckoutCard::_OnDigitButtonClicked(ButtonType type, VQPfUISimpleButton* button) {
    // Once the whole order is typed, the index equals its size and only Back gets through; reset
    // and confirm have their own handlers.
    const bool tutorial = IsCheckoutTutorialStarted() && !_tutorialCheckoutButtonOrder.empty();
    if (tutorial && type != ButtonType::Back) {
        const int n = int(_tutorialCheckoutButtonOrder.size());
        if (_currentTutorialCheckoutButtonOrder >= n ||
            _tutorialCheckoutButtonOrder[size_t(_currentTutorialCheckoutButtonOrder)] != type)
            return;
    }
    // Sound and click effect come before the length checks, so a key refused for a full display
    // still responds, while one refused by the tutorial stays silent.
    _PlaySfx(&AudioManager::PlaySfxCardButtonClick);
    if (button) button->StartButtonClickFX();

    if (VQPfUICheckoutCardItem::IsDigit(type)) {
        const int digit = VQPfUICheckoutCardItem::DigitOf(type);
        if (_InputLength() >= _maxDigitCount) return;
        if (_currentInputDot) {
            if (int(_currentInputDecimalPart.size()) >= _maxDecimalPointCount) return;
            _currentInputDecimalPart.push_back(digit);
        } else if (_currentInputIntegerPart.size() == 1 && _currentInputIntegerPart[0] == 0) {
            // A leading zero is replaced by the next digit; a second zero adds nothing.
            if (digit == 0) return;
            _currentInputIntegerPart[0] = digit;
        } else {
            _currentInputIntegerPart.push_back(digit);
        }
    } else if (type == ButtonType::Dot) {
        if (_InputLength() >= _maxDigitCount || _currentInputDot) return;
        _currentInputDot = true;
    } else if (type == ButtonType::Back) {
        // Removes in reverse order of typing: 12.5 becomes "12.", then 12, then 1. With nothing
        // left it returns without a callback.
        if (!_currentInputDecimalPart.empty())
            _currentInputDecimalPart.pop_back();
        else if (_currentInputDot)
            _currentInputDot = false;
        else if (!_currentInputIntegerPart.empty())
            _currentInputIntegerPart.pop_back();
        else
            return;
        // Steps the tutorial back as well, so the hand asks again for the key just removed.
        if (IsCheckoutTutorialStarted() && _currentTutorialCheckoutButtonOrder > 0) {
            --_currentTutorialCheckoutButtonOrder;
            _PointHand();
        }
    } else {
        return;
    }
    // Only accepted keys get here, since refused ones have returned above; the index therefore
    // counts typed keys.
    if (type != ButtonType::Back && IsCheckoutTutorialStarted()) {
        ++_currentTutorialCheckoutButtonOrder;
        _PointHand();
    }
    _RefreshAmount();
    _onCheckoutChanged(VQPaymentType::CreditCard, _currentCashAmountValue);
}

// Unlike _ClearInput, this also restarts the tutorial order and reports the zero amount.
void VQPfUICheckoutCard::_OnButtonReset(VQPfUISimpleButton* /*button*/) {
    _currentInputIntegerPart.clear();
    _currentInputDecimalPart.clear();
    _currentInputDot = false;
    _RefreshAmount();
    if (IsCheckoutTutorialStarted()) {
        _currentTutorialCheckoutButtonOrder = 0;
        _PointHand();
    }
    _onCheckoutChanged(VQPaymentType::CreditCard, 0.f);
}

void VQPfUICheckoutCard::_OnButtonConfirm(VQPfUISimpleButton* /*button*/) {
    // Passes on the typed amount as it stands, without comparing it with the total here.
    _onCheckoutComplete(VQPaymentType::CreditCard, _currentCashAmountValue);
}

void VQPfUICheckoutCard::_RefreshAmount() {
    // Whole cents, so seven typed characters never lose a digit to float rounding.
    int64_t cents = 0;
    for (int d : _currentInputIntegerPart)
        cents = cents * 10 + d;
    cents *= 100;
    // The first decimal counts tens of cents: 12.5 gives 1200 + 50 = 1250 cents, and 12.05 gives
    // 1200 + 0 + 5 = 1205.
    if (!_currentInputDecimalPart.empty()) cents += _currentInputDecimalPart[0] * 10;
    if (_currentInputDecimalPart.size() > 1) cents += _currentInputDecimalPart[1];
    _currentCashAmountValue = AfxGlobal::RoundMoney(float(double(cents) / 100.0));

    std::string text;
    for (int d : _currentInputIntegerPart)
        text += char('0' + d);
    if (_currentInputDot) {
        // A point typed first shows as "0.", though no zero is stored in the integer part.
        if (_currentInputIntegerPart.empty()) text += '0';
        text += '.';
    }
    for (int d : _currentInputDecimalPart)
        text += char('0' + d);
    // An empty input shows 0 in the same way, so the next digit is simply added.
    if (text.empty()) text = "0";
    _currentInputString = text;
    if (eng::Text* label = _textCurrentValue.Get()) label->SetText(text);
}

void VQPfUICheckoutCard::_ClearInput() {
    _currentInputIntegerPart.clear();
    _currentInputDecimalPart.clear();
    _currentInputDot = false;
    _RefreshAmount();
}

void VQPfUICheckoutCard::StartCheckout(eng::Transform* /*cashStart*/, eng::Transform* /*cashEnd*/,
                                       eng::Vector3 /*cashHalfRange*/) {
    // Clears what was typed for the last customer without reporting a change.
    _ClearInput();
    _KillTween();
    _PlaySfx(&AudioManager::PlaySfxStartCardCheckout);
    if (_wired) _SlideIn(_pivot.Get(), _originalPivotLocalPosition, _durationShowUp);
}

void VQPfUICheckoutCard::StopCheckout() {
    _KillTween();
    _SlideOut(_wired ? _pivot.Get() : nullptr, _originalPivotLocalPosition, _durationShowUp);
}

void VQPfUICheckoutCard::Cleanup() {
    VQPfUICheckoutMethodBase::Cleanup();
    _ClearInput();
    // The tween must end before the position is restored, or it could move the pivot away again.
    _KillTween();
    if (_wired) {
        if (eng::RectTransform* p = _pivot.Get()) p->SetLocalPosition(_originalPivotLocalPosition);
    }
}

std::vector<VQPfUICheckoutCard::ButtonType> VQPfUICheckoutCard::TutorialOrderOf(float total) {
    std::vector<int> integerPart, decimalPart;
    AfxGlobal::SpliteFloatToDigits(total, &integerPart, &decimalPart, 100);
    std::vector<ButtonType> order;
    for (int d : integerPart)
        order.push_back(VQPfUICheckoutCardItem::KeyOfDigit(d));
    // The point is added only when decimals remain: 12.5 gives the keys 1, 2, Dot, 5, while 12
    // gives just 1, 2.
    if (!decimalPart.empty()) {
        order.push_back(ButtonType::Dot);
        for (int d : decimalPart)
            order.push_back(VQPfUICheckoutCardItem::KeyOfDigit(d));
    }
    return order;
}

bool VQPfUICheckoutCard::IsCheckoutTutorialStarted() const {
    // Needs both the flag and a hand, so if the pool gave no hand the keys stay unrestricted.
    return _handClick && _tutorialCheckoutStarted;
}

void VQPfUICheckoutCard::StartCheckoutTutorial() {
    if (IsCheckoutTutorialStarted()) return;
    _tutorialCheckoutButtonOrder = TutorialOrderOf(_totalPrice);
    // A total that needs no keys starts no tutorial.
    if (_tutorialCheckoutButtonOrder.empty()) return;
    _currentTutorialCheckoutButtonOrder = 0;
    _tutorialCheckoutStarted = true;
    if (!_handClick && Managers::HasInstance()) {
        if (ObjectPoolManager* pool = Managers::Instance()->ObjectPool()) {
            _handClick =
                pool->PopupObject<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, _pivot.Get());
            if (VQPfUIHandClick* hand = _handClick.Get())
                hand->transform()->SetLocalRotation(eng::Math::Identity());
        }
    }
    _PointHand();
}

void VQPfUICheckoutCard::StopCheckoutTutorial() {
    // Also clears a flag left set by a start that got no hand.
    if (!IsCheckoutTutorialStarted()) {
        _tutorialCheckoutStarted = false;
        return;
    }
    _tutorialCheckoutStarted = false;
    if (VQPfUIHandClick* hand = _handClick.Get()) hand->DestroySelf(0, 0);
    // Cleared so that the next tutorial asks the pool for a hand again.
    _handClick = nullptr;
}

void VQPfUICheckoutCard::_PointHand() {
    VQPfUIHandClick* hand = _handClick.Get();
    if (!IsCheckoutTutorialStarted() || _tutorialCheckoutButtonOrder.empty() || !hand) return;
    // For 12.5, indexes 0 to 3 point at keys and index 4 at the confirm button. A key that is not
    // in the cache leaves the hand where it was.
    if (_currentTutorialCheckoutButtonOrder < int(_tutorialCheckoutButtonOrder.size())) {
        VQPfUICheckoutCardItem* key =
            KeyOf(_tutorialCheckoutButtonOrder[size_t(_currentTutorialCheckoutButtonOrder)]);
        if (!key) return;
        VQPfUISimpleButton* b = key->Button();
        hand->StartHandClick(b ? VQPfUIHandClick::PointUnderLabel(b) : key->transform());
    } else if (VQPfUISimpleButton* confirm = _btnConfirm.Get()) {
        hand->StartHandClick(VQPfUIHandClick::PointUnderLabel(confirm));
    }
}

}  // namespace cafe
