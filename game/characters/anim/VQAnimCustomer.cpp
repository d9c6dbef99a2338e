/*
 * Plays a customer's animations through three private setters: body poses write one integer, arm
 * poses write another, and payment outcomes fire a trigger. InvokeAnim picks the Anim method for a
 * numbered request, and that method hands its configured value or trigger id to the setter. The
 * hashed ids are static, and the car driver, delivery and staff bridges borrow them from here.
 * While no animator is held, the setters do nothing.
 */
#include "game/characters/anim/VQAnimCustomer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace cafe {

// The local static is filled on the first call, so the name is hashed once and later calls return
// the stored id.
int VQAnimCustomer::IdAnimValue() {
    static const int id = eng::Animator::StringToHash("AnimValue");
    return id;
}
int VQAnimCustomer::IdAnimUpperValue() {
    static const int id = eng::Animator::StringToHash("AnimUpperValue");
    return id;
}
int VQAnimCustomer::IdTriggerPaymentSuccess() {
    static const int id = eng::Animator::StringToHash("TriggerPaymentSuccess");
    return id;
}
int VQAnimCustomer::IdTriggerPaymentFail() {
    static const int id = eng::Animator::StringToHash("TriggerPaymentFail");
    return id;
}
int VQAnimCustomer::IdTriggerPaymentSuccessWithJoy() {
    static const int id = eng::Animator::StringToHash("TriggerPaymentSuccessWithJoy");
    return id;
}

// An animator that is already assigned is kept; otherwise the one on this object is taken, if
// there is one.
void VQAnimCustomer::Awake() {
    if (!_animator) _animator = GetComponent<eng::Animator>();
}

eng::Animator* VQAnimCustomer::Animator() const {
    return _animator.Get();
}

void VQAnimCustomer::_SetValue(int v) {
    if (auto* a = _animator.Get()) a->SetInteger(IdAnimValue(), v);
}

void VQAnimCustomer::_SetUpper(int v) {
    eng::Animator* a = _animatorUpper ? _animatorUpper.Get() : _animator.Get();
    if (a) a->SetInteger(IdAnimUpperValue(), v);
}

// Puts the body integer back to none first, so an earlier pose, say 6 for passing over, is no
// longer requested beside the payment. All three triggers are then cleared before one is set, so
// an unconsumed earlier result can't fire along with the new one.
void VQAnimCustomer::_SetPaymentTrigger(int trigger) {
    auto* a = _animator.Get();
    if (!a) return;
    a->SetInteger(IdAnimValue(), _valNone);
    a->ResetTrigger(IdTriggerPaymentSuccess());
    a->ResetTrigger(IdTriggerPaymentFail());
    a->ResetTrigger(IdTriggerPaymentSuccessWithJoy());
    a->SetTrigger(trigger);
}

void VQAnimCustomer::InvokeAnim(VQNPCAnimType type) {
    using A = VQNPCAnimType;
    switch (type) {
        case A::Customer_IdleNormal:
            AnimIdleNormal();
            break;
        case A::Customer_Walk:
            AnimWalk();
            break;
        // The seated request plays the sit-down motion; nothing asks for the seated idle value.
        case A::Customer_IdleSitDown:
            AnimSitdown();
            break;
        case A::Customer_StandUp:
            AnimStandUp();
            break;
        case A::Customer_PassOverCheckout:
            AnimPassOver();
            break;
        case A::Customer_PassOverCheckout_End:
            AnimPassOverEnd();
            break;
        case A::Customer_PickUpHigh:
            AnimPickUpHigh();
            break;
        case A::Customer_PickUpMiddle:
            AnimPickUpMiddle();
            break;
        case A::Customer_PickUpLow:
            AnimPickUpLow();
            break;
        case A::Customer_Payment_Fail:
            AnimPaymentFail();
            break;
        case A::Customer_Payment_Success:
            AnimPaymentSuccess();
            break;
        case A::Customer_Payment_Success_With_Joy:
            AnimPaymentSuccessWithJoy();
            break;
        case A::Customer_Upper_None:
            AnimUpperNone();
            break;
        case A::Customer_Upper_Holding:
            AnimUpperHolding();
            break;
        case A::Customer_Upper_Eating:
            AnimUpperEating();
            break;
        case A::Customer_Upper_Drinking:
            AnimUpperDrinking();
            break;
        // Requests without a case, such as the Customer_Drive_ ones and those for staff, change
        // nothing.
        default:
            break;
    }
}

}  // namespace cafe
