#pragma once
// Turns a staff member's animation requests into its controller's "AnimValue" and "AnimUpperValue"
// integers; requests of other characters are ignored.
#include "engine/core/Component.h"
#include "game/characters/anim/VQNPCAnimType.h"

namespace eng {
class Animator;
}

namespace cafe {

class VQAnimStaff : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    virtual void InvokeAnim(VQNPCAnimType type);

    void AnimIdleNormal() { _SetValue(_valIdleNormal); }
    void AnimWalk() { _SetValue(_valWalk); }
    void AnimCheckout() { _SetValue(_valCheckout); }
    void AnimMakeCoffee() { _SetValue(_valMakeCoffee); }
    void AnimCleaningTable() { _SetValue(_valCleaningTable); }
    void AnimIdleReadyToHire() { _SetValue(_valIdleReadyToHire); }
    void AnimUpperNone() { _SetUpper(_valUpperNone); }
    void AnimUpperHoldingBox() { _SetUpper(_valUpperHoldingBox); }
    void AnimUpperHoldingTray() { _SetUpper(_valUpperHoldingTray); }

    eng::Animator* Animator() const;
    void SetAnimator(eng::Animator* animator);

protected:
    void Awake() override;

private:
    void _SetValue(int v);
    void _SetUpper(int v);

    eng::Ref<eng::Animator> _animator;
    // Optional: an arms controller of its own for "AnimUpperValue"; unset, the body's takes it.
    eng::Ref<eng::Animator> _animatorUpper;
    int _valIdleNormal = 1;
    int _valWalk = 2;
    int _valCheckout = 11;
    int _valMakeCoffee = 21;
    int _valCleaningTable = 31;
    int _valIdleReadyToHire = 41;
    int _valUpperNone = 0;
    int _valUpperHoldingBox = 11;
    int _valUpperHoldingTray = 12;
};

}  // namespace cafe
