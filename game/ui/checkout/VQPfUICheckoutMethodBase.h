#pragma once
// Common base of the two checkout screens: payment type, totals, the two report slots, the
// tutorial flag and the pooled life cycle. Each screen fills in its own slide and tutorial.
#include "game/characters/links/IVQPfUICheckoutMethodBase.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class AudioManager;

class VQPfUICheckoutMethodBase : public VQObjectPoolItemBase, public IVQPfUICheckoutMethodBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQPaymentType = DescriptorElement::VQPaymentType;

    static constexpr float kOffsetShow = 1024.f;

    VQPaymentType PaymentType() const override { return _paymentType; }
    CheckoutCallback& OnCheckoutChanged() override { return _onCheckoutChanged; }
    CheckoutCallback& OnCheckoutComplete() override { return _onCheckoutComplete; }
    float TotalPrice() const override { return _totalPrice; }
    void SetTotalPrice(float price) override { _totalPrice = price; }
    float SubmittedCash() const override { return _submittedCash; }
    void SetSubmittedCash(float cash) override { _submittedCash = cash; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    void StartCheckout(eng::Transform* cashStart, eng::Transform* cashEnd,
                       eng::Vector3 cashHalfRange) override;
    void StopCheckout() override;
    bool IsCheckoutTutorialStarted() const override { return _tutorialCheckoutStarted; }
    void StartCheckoutTutorial() override { _tutorialCheckoutStarted = true; }
    void StopCheckoutTutorial() override { _tutorialCheckoutStarted = false; }
    virtual void Cleanup();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
    virtual void _KillTween() {}

    // The panel slides up from kOffsetShow below its resting place, and back down.
    static void _SlideIn(eng::Transform* pivot, eng::Vector3 rest, float duration);
    void _SlideOut(eng::Transform* pivot, eng::Vector3 rest, float duration);
    static void _PlaySfx(void (AudioManager::*play)());

    VQPaymentType _paymentType = VQPaymentType::None;
    CheckoutCallback _onCheckoutChanged;
    CheckoutCallback _onCheckoutComplete;
    float _totalPrice = 0;
    float _submittedCash = 0;
    bool _tutorialCheckoutStarted = false;
};

}  // namespace cafe
