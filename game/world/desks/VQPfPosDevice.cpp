/*
 * Drives the payment terminal's display through one customer's payment. SetPaymentMethod starts
 * from a clean state, stores the amounts, picks the card or cash panel and, for a card, flies the
 * model into the slot. SetPaymentCashGiving then updates the change counted so far, and
 * NotifyPaymentCorrect pops the success title. Amounts live in four fields that _RefreshTexts
 * turns into labels, so a change to a field shows only after that call. The tutorial guides blink
 * separately, one at a time, through _ShowMoneyGuide and _StopFlicker.
 */
#include "game/world/desks/VQPfPosDevice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {
constexpr float kCardFlightDuration = 0.75f;
constexpr float kCorrectPopDuration = 0.25f;

void Show(eng::GameObject* o, bool show) {
    if (o) o->SetActive(show);
}

void SetText(eng::WorldText* label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Price(float amount) {
    return AfxGlobal::PriceToString(amount, false, true, true);
}

// Leaves the title as it is without a localisation front end.
void SetLocalizedTitle(eng::WorldText* label, std::initializer_list<std::string_view> keys,
                       std::string_view separator) {
    if (!label || !VQLocaleHandler::HasInstance()) return;
    const VQLocaleHandler* locale = VQLocaleHandler::Instance();
    std::string text;
    bool first = true;
    for (std::string_view key : keys) {
        // The separator goes only between parts: two keys with ": " give "method: card", and a
        // single key gives no separator at all.
        if (!first) text += separator;
        text += locale->GetLocalizedString(key);
        first = false;
    }
    label->SetText(text);
}
}  // namespace

void VQPfPosDevice::_OnAwake() {
    // One missing reference skips this setup as a whole. The methods below therefore test their
    // own references again instead of relying on this check.
    if (!_rootTitlePayment || !_rootWaitingPayment || !_rootPaymentCard || !_rootPaymentCash ||
        !_rootTitleEffectPaymentCorrect || !_textPaymentTitle || !_textTotalPrice1 || !_textTotalPrice2 ||
        !_textCashReceived || !_textCashChange || !_textCashGiving || !_creditCardInPosDevice ||
        !_creditCardInPosDevicePosition)
        return;
    _creditCardInPosDevice->gameObject()->SetActive(false);
    ShowMoneyGuide_Total(false);
    ShowMoneyGuide_Change(false);
}

void VQPfPosDevice::_OnStart() {
    Cleanup();
}

void VQPfPosDevice::_OnDestroy() {
    // Tweens are keyed by their target, so the title, the card model and the blinking guide each
    // have to be stopped. The card's flight also holds a plain pointer to the model.
    if (_rootTitleEffectPaymentCorrect) eng::Tweens::Kill(_rootTitleEffectPaymentCorrect->transform());
    if (_creditCardInPosDevice) eng::Tweens::Kill(_creditCardInPosDevice.Get());
    _StopFlicker();
}

void VQPfPosDevice::Cleanup() {
    _totalPrice = 0;
    _cashReceived = 0;
    _cashChange = 0;
    _cashGiving = 0;
    Show(_rootWaitingPayment.Get(), true);
    Show(_rootTitlePayment.Get(), true);
    Show(_rootPaymentCard.Get(), false);
    Show(_rootPaymentCash.Get(), false);
    Show(_rootTitleEffectPaymentCorrect.Get(), false);
    SetLocalizedTitle(_textPaymentTitle.Get(), {"TextPaymentWaiting"}, "");
    _RefreshTexts();
    if (_creditCardInPosDevice) _creditCardInPosDevice->gameObject()->SetActive(false);
}

void VQPfPosDevice::SetPaymentMethod(VQPaymentType paymentType, float totalPrice, float cashReceived,
                                     eng::Transform* parentOfPayment) {
    // Clears the previous customer's amounts and panels first. A type that is neither card nor
    // cash therefore stays on the waiting panel, with only the total filled in.
    Cleanup();
    _totalPrice = totalPrice;
    if (paymentType == VQPaymentType::Cash) {
        _cashReceived = cashReceived;
        // The change due: 10.00 received for 7.35 gives 2.65. It is rounded because a float
        // subtraction can leave a small remainder.
        _cashChange = AfxGlobal::RoundMoney(cashReceived - totalPrice);
    } else {
        _cashReceived = 0;
        _cashChange = 0;
    }
    _cashGiving = 0;
    _RefreshTexts();

    const bool card = paymentType == VQPaymentType::CreditCard;
    const bool cash = paymentType == VQPaymentType::Cash;
    if (card || cash) {
        SetLocalizedTitle(_textPaymentTitle.Get(),
                          {"TextPaymentMethod", card ? "TextPaymentMethodCard" : "TextPaymentMethodCash"}, ": ");
        Show(_rootTitlePayment.Get(), true);
        Show(_rootPaymentCard.Get(), card);
        Show(_rootPaymentCash.Get(), cash);
        Show(_rootWaitingPayment.Get(), false);
    }

    eng::Transform* cardModel = _creditCardInPosDevice.Get();
    if (_rootTitleEffectPaymentCorrect) {
        // Stops a pop still running from the last payment, so it does not go on scaling the hidden
        // title.
        eng::Tweens::Kill(_rootTitleEffectPaymentCorrect->transform());
        _rootTitleEffectPaymentCorrect->SetActive(false);
    }
    if (cardModel) eng::Tweens::Kill(cardModel);

    eng::Transform* end = _creditCardInPosDevicePosition.Get();
    // Cash ends here, as does a card without a start point, a model or a slot; the texts and
    // panels are already set by then.
    if (!card || !parentOfPayment || !cardModel || !end) return;
    const eng::Vector3 from = parentOfPayment->position();
    const eng::Quaternion fromRotation = parentOfPayment->rotation();
    cardModel->SetPosition(from);
    cardModel->SetRotation(fromRotation);
    cardModel->gameObject()->SetActive(true);
    // The slot is looked up at each step, so the card follows a terminal that moves and simply
    // stays put for a step in which the slot is gone.
    eng::Ref<eng::Transform> endRef(end);
    const eng::AnimationCurve curve = _creditCardMovePattern;
    eng::Tweens::Float(cardModel, 0.f, 1.f, kCardFlightDuration,
                       [cardModel, endRef, from, fromRotation, curve](float t) {
                           eng::Transform* target = endRef.Get();
                           if (!target) return;
                           const eng::Vector3 to = target->position();
                           const float k = eng::Math::Clamp01(t);
                           eng::Vector3 p = eng::Math::Lerp(from, to, k);
                           // The curve lifts the card above the straight line. With OutQuad
                           // easing, half the time (0.375 s) already gives t = 0.75, so the card
                           // is three quarters of the way there and the curve is read at 0.75 too.
                           p.y += curve.Evaluate(t);
                           cardModel->SetPosition(p);
                           cardModel->SetRotation(eng::Math::Slerp(fromRotation, target->rotation(), t));
                       })
        .SetEase(eng::Ease::OutQuad);
}

// Replaces the counted sum and does not add to it, so callers pass the full amount given so far.
void VQPfPosDevice::SetPaymentCashGiving(float cashGiving) {
    _cashGiving = cashGiving;
    _RefreshTexts();
}

void VQPfPosDevice::NotifyPaymentCorrect(bool isByPlayer) {
    // Only the player's own payments make a sound; the title pops for staff as well.
    if (isByPlayer && Managers::HasInstance()) {
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxPaymentCorrect();
    }
    if (eng::GameObject* title = _rootTitleEffectPaymentCorrect.Get()) {
        eng::Tweens::Kill(title->transform());
        title->SetActive(true);
        // Starts from zero so that the pop plays in full each time. OutBack overshoots the full
        // size a little before it settles at 1.
        title->transform()->SetLocalScale(eng::Vector3{0});
        eng::Tweens::LocalScale(title->transform(), 1.f, kCorrectPopDuration).SetEase(eng::Ease::OutBack);
    }
    Show(_rootTitlePayment.Get(), false);
    // The title is hidden by now; its text is reset so that it reads as waiting when it is next
    // shown.
    SetLocalizedTitle(_textPaymentTitle.Get(), {"TextPaymentWaiting"}, "");
}

void VQPfPosDevice::NotifyCustomerLeave() {
    // Only the card model goes; amounts and panels stay until the next Cleanup or
    // SetPaymentMethod.
    if (_creditCardInPosDevice) _creditCardInPosDevice->gameObject()->SetActive(false);
}

void VQPfPosDevice::ShowMoneyGuide_Total(bool bShow) {
    _ShowMoneyGuide(_tutorialMoneyGuide_Total.Get(), bShow);
}

void VQPfPosDevice::ShowMoneyGuide_Change(bool bShow) {
    _ShowMoneyGuide(_tutorialMoneyGuide_Change.Get(), bShow);
}

// Falls back to the terminal's own transform, so the tutorial gets a point even without a marker.
eng::Transform* VQPfPosDevice::GetMoneyGuidePoint_Total() {
    return _tutorialPosMoneyGuide_Total ? _tutorialPosMoneyGuide_Total.Get() : transform();
}

eng::Transform* VQPfPosDevice::GetMoneyGuidePoint_Change() {
    return _tutorialPosMoneyGuide_Change ? _tutorialPosMoneyGuide_Change.Get() : transform();
}

void VQPfPosDevice::_RefreshTexts() {
    const std::string total = Price(_totalPrice);
    SetText(_textTotalPrice1.Get(), total);
    SetText(_textTotalPrice2.Get(), total);
    SetText(_textCashReceived.Get(), Price(_cashReceived));
    SetText(_textCashChange.Get(), "<#ffff00>" + Price(_cashChange) + "</color>");
    // Green once the counted change matches the change due: with 2.65 due, 2.00 shows red and 2.65
    // green. A card payment has 0 for both and so counts as a match.
    const char* tag = AfxGlobal::IsTwoPriceSame(_cashGiving, _cashChange) ? "<#00ff00>" : "<#ff0000>";
    SetText(_textCashGiving.Get(), tag + Price(_cashGiving) + "</color>");
}

void VQPfPosDevice::_ShowMoneyGuide(eng::SpriteRenderer* guide, bool bShow) {
    if (!guide) return;
    guide->gameObject()->SetActive(bShow);
    if (bShow) {
        // Only one guide is tracked, so the earlier blink has to end before this one starts. The
        // earlier guide stays visible in its starting colour.
        _StopFlicker();
        guide->SetColor(_tutorialColorFlickerFrom);
        // Loops without end, back and forth between the two colours, until _StopFlicker kills it.
        eng::Tweens::ColorTo(guide, _tutorialColorFlickerTo, _tutorialColorFlickerDuration)
            .SetLoops(-1, eng::LoopType::Yoyo);
        // Hiding a guide that is not the blinking one must leave the other guide's blink running,
        // hence the comparison below.
        _tutorialFlickeringGuide = guide;
    } else if (guide == _tutorialFlickeringGuide.Get()) {
        _StopFlicker();
    }
}

void VQPfPosDevice::_StopFlicker() {
    if (eng::SpriteRenderer* guide = _tutorialFlickeringGuide.Get()) {
        eng::Tweens::Kill(guide);
        // A killed tween leaves the colour wherever the blend had got to, so the starting colour
        // is put back.
        guide->SetColor(_tutorialColorFlickerFrom);
    }
    _tutorialFlickeringGuide = nullptr;
}

}  // namespace cafe
