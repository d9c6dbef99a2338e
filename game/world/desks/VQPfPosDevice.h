/*
 * Declares a terminal whose whole display follows from four amounts and a set of scene references.
 * The base class forwards the engine's Awake, Start and OnDestroy to the underscore versions
 * overridden here. Desks can work through the base interface, while the amount getters exist only
 * on this type. The amounts are written by Cleanup, SetPaymentMethod and SetPaymentCashGiving, and
 * the labels are derived from them.
 */
#pragma once
// The terminal of front and drive-through desks: waiting state, payment method, amounts, change
// counted (green when it matches), the card's flight, the payment-correct title and the tutorial
// money guides.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "game/world/desks/VQPfPosDeviceBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace eng

namespace cafe {

class VQPfPosDevice : public VQPfPosDeviceBase {
    ENG_DESIGNER_ACCESS;

public:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
    void Cleanup() override;
    void SetPaymentMethod(VQPaymentType paymentType, float totalPrice, float cashReceived,
                          eng::Transform* parentOfPayment) override;
    void SetPaymentCashGiving(float cashGiving) override;
    void NotifyPaymentCorrect(bool isByPlayer) override;
    void NotifyCustomerLeave() override;
    void ShowMoneyGuide_Total(bool bShow) override;
    void ShowMoneyGuide_Change(bool bShow) override;
    eng::Transform* GetMoneyGuidePoint_Total() override;
    eng::Transform* GetMoneyGuidePoint_Change() override;

    float TotalPrice() const { return _totalPrice; }
    float CashReceived() const { return _cashReceived; }
    float CashChange() const { return _cashChange; }
    float CashGiving() const { return _cashGiving; }

private:
    void _RefreshTexts();
    // Shared by both guides, so that starting one blink ends the other.
    void _ShowMoneyGuide(eng::SpriteRenderer* guide, bool bShow);
    void _StopFlicker();

    eng::Ref<eng::GameObject> _rootTitlePayment;
    eng::Ref<eng::GameObject> _rootWaitingPayment;
    eng::Ref<eng::GameObject> _rootPaymentCard;
    eng::Ref<eng::GameObject> _rootPaymentCash;
    eng::Ref<eng::GameObject> _rootTitleEffectPaymentCorrect;
    eng::Ref<eng::WorldText> _textPaymentTitle;
    // Both labels show the same total and are written together.
    eng::Ref<eng::WorldText> _textTotalPrice1;
    eng::Ref<eng::WorldText> _textTotalPrice2;
    eng::Ref<eng::WorldText> _textCashReceived;
    eng::Ref<eng::WorldText> _textCashChange;
    eng::Ref<eng::WorldText> _textCashGiving;
    eng::Ref<eng::Transform> _creditCardInPosDevice;
    // Where the card's flight ends; without it the card model is not shown at all.
    eng::Ref<eng::Transform> _creditCardInPosDevicePosition;
    // Extra height along the card's flight, read at the eased progress from 0 to 1.
    eng::AnimationCurve _creditCardMovePattern = eng::AnimationCurve::Constant(0, 1, 0);
    eng::Ref<eng::SpriteRenderer> _tutorialMoneyGuide_Total;
    eng::Ref<eng::SpriteRenderer> _tutorialMoneyGuide_Change;
    eng::Ref<eng::Transform> _tutorialPosMoneyGuide_Total;
    eng::Ref<eng::Transform> _tutorialPosMoneyGuide_Change;
    // The two ends of the blink; it can be seen only if they differ. This one is also the resting
    // colour.
    eng::Color _tutorialColorFlickerFrom{0, 0, 0, 1};
    eng::Color _tutorialColorFlickerTo{0, 0, 0, 1};
    float _tutorialColorFlickerDuration = 0.15f;
    // The guide blinking now, or null when none is.
    eng::Ref<eng::SpriteRenderer> _tutorialFlickeringGuide;
    float _totalPrice = 0;
    float _cashReceived = 0;
    // Received minus total for cash, 0 for other types.
    float _cashChange = 0;
    // The change counted out so far, compared with _cashChange to choose the label's colour.
    float _cashGiving = 0;
};

}  // namespace cafe
