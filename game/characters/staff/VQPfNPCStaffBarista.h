#pragma once
// The hired cashier: it works the desk the staff record assigns it, running the player's checkout
// by itself through an eighteen-state machine, and moves with its own step mover (walk, turn,
// short wait) on the navigation agent instead of a behaviour tree.
#include <cstdint>

#include "game/characters/npc/VQNPCStepMover.h"
#include "game/characters/customer/VQCheckoutCustomerMark.h"
#include "game/characters/staff/VQPfNPCStaffBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQPfCashierDeskBase;
class VQPfCustomerCupBase;
class VQPfNPCCustomer;

class VQPfNPCStaffBarista : public VQPfNPCStaffBase {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQBaristaStatus : int32_t {
        None = 0,
        Order_WaitToCashierDeskAvailable = 1,
        Order_WaitCustomer = 2,
        Order_WaitAccptOrder = 3,
        Order_Start = 4,
        Order_BeginIngredient = 5,
        Order_WaitIngredientReady = 6,
        Order_WaitIngredientComplete = 7,
        Order_WaitIngredientMix = 8,
        Order_WaitRecipe = 9,
        Order_DeliverOrder = 10,
        Order_CheckAllOrder = 11,
        Order_WaitDeliverOrder = 12,
        Checkout_WaitPayFromCustomer = 13,
        Checkout_WaitAutomaticPay = 14,
        Checkout_WaitPaymentComplete = 15,
        GoBackToHome = 16,
        ChangeHiringStatusForHireTerminated = 17,
    };
    using _VQMoveStatus = VQNPCStepMover::_VQMoveStatus;

    static constexpr float _durationAcceptOrder = 1.0f;
    static constexpr float _durationDeliverRecipe = 0.75f;
    static constexpr float _durationAutomaticPay = 1.5f;
    static constexpr float _durationCheckout = 4.0f;
    static constexpr float _durationIngredientMaking = 1.0f;
    static constexpr float _durationTapCustomerCup = 1.0f;
    static constexpr float _durationRotate = VQNPCStepMover::_durationRotate;

    _VQBaristaStatus BaristaStatus() const { return _baristaStatus; }
    _VQMoveStatus MoveStatus() const { return _stepMover.MoveStatus(); }
    VQPfCashierDeskBase* CurrentCashierDesk() const;
    // The desk the staff record assigns to this barista, when it is registered.
    VQPfCashierDeskBase* GetAssignedCashierDesk() const;

    void StartWork() override;
    void YieldToPlayer() override;
    void NotifyPaymentComplement() override;
    void Cleanup() override;

protected:
    void _MyUpdate() override;

private:
    void _UpdateClosing();
    void _UpdateMove();
    void _UpdateState();
    void _StepAfterTermination();
    void _ReleaseCurrentDesk();
    bool _Wait(float duration);
    VQPfNPCCustomer* _PendingCustomer() const;
    void _CompletePayment(DescriptorElement::VQPaymentType paymentType, float value);
    // The checkout's customer left, or another stands there: back to the working point and wait.
    bool _StartOverIfCustomerChanged(VQPfCashierDeskBase* desk, VQPfNPCCustomer* customer);

    VQNPCStepMover _stepMover;
    _VQBaristaStatus _baristaStatus = _VQBaristaStatus::None;
    eng::Ref<VQPfCashierDeskBase> _currentCashierDesk;
    float _elapsed = 0;
    eng::Ref<VQPfCustomerCupBase> _currentCustomerCup;
    VQCheckoutCustomerMark _checkoutCustomer;
};

}  // namespace cafe
