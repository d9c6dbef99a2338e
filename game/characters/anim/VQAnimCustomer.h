#pragma once
// Turns a customer's animation requests into its controller's "AnimValue" and "AnimUpperValue"
// integers and the payment triggers; nothing else knows the parameter names or numbers.
#include "engine/core/Component.h"
#include "game/characters/anim/VQNPCAnimType.h"

namespace eng {
class Animator;
}

namespace cafe {

class VQAnimCustomer : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    virtual void InvokeAnim(VQNPCAnimType type);

    void AnimIdleNormal() { _SetValue(_valIdleNormal); }
    void AnimWalk() { _SetValue(_valWalk); }
    void AnimIdleSitDown() { _SetValue(_valIdleSitDown); }
    void AnimSitdown() { _SetValue(_valSitDown); }
    void AnimStandUp() { _SetValue(_valStandUp); }
    void AnimPassOver() { _SetValue(_valPassover); }
    void AnimPassOverEnd() { _SetValue(_valPassoverEnd); }
    void AnimPickUpHigh() { _SetValue(_valPickUpHigh); }
    void AnimPickUpMiddle() { _SetValue(_valPickUpMiddle); }
    void AnimPickUpLow() { _SetValue(_valPickUpLow); }
    void AnimPaymentFail() { _SetPaymentTrigger(IdTriggerPaymentFail()); }
    void AnimPaymentSuccess() { _SetPaymentTrigger(IdTriggerPaymentSuccess()); }
    void AnimPaymentSuccessWithJoy() { _SetPaymentTrigger(IdTriggerPaymentSuccessWithJoy()); }
    void AnimUpperNone() { _SetUpper(_valUpperNone); }
    void AnimUpperHolding() { _SetUpper(_valUpperHolding); }
    void AnimUpperEating() { _SetUpper(_valUpperEating); }
    void AnimUpperDrinking() { _SetUpper(_valUpperDrinking); }

    eng::Animator* Animator() const;

    // Parameter ids, hashed once for the whole class.
    static int IdAnimValue();
    static int IdAnimUpperValue();
    static int IdTriggerPaymentSuccess();
    static int IdTriggerPaymentFail();
    static int IdTriggerPaymentSuccessWithJoy();

protected:
    void Awake() override;

private:
    void _SetValue(int v);
    void _SetUpper(int v);
    void _SetPaymentTrigger(int trigger);

    eng::Ref<eng::Animator> _animator;
    // Optional: an arms controller of its own for "AnimUpperValue"; unset, the body's takes it.
    eng::Ref<eng::Animator> _animatorUpper;
    int _valNone = 0;
    int _valIdleNormal = 1;
    int _valWalk = 2;
    int _valIdleSitDown = 3;
    int _valSitDown = 4;
    int _valStandUp = 5;
    int _valPassover = 6;
    int _valPassoverEnd = 7;
    int _valPickUpHigh = 11;
    int _valPickUpMiddle = 12;
    int _valPickUpLow = 13;
    int _valUpperNone = 0;
    int _valUpperHolding = 1;
    int _valUpperEating = 11;
    int _valUpperDrinking = 12;
};

}  // namespace cafe
