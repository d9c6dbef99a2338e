/*
 * Maps staff requests to body and arm integers. InvokeAnim selects an Anim method, which passes
 * its number to _SetValue or _SetUpper; both write to the animator held at that moment and do
 * nothing without one.
 */
#include "game/characters/anim/VQAnimStaff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/characters/anim/VQAnimCustomer.h"

namespace cafe {

void VQAnimStaff::Awake() {
    if (!_animator) _animator = GetComponent<eng::Animator>();
}

eng::Animator* VQAnimStaff::Animator() const {
    return _animator.Get();
}

// An animator set before Awake is kept, since Awake only fills an empty reference. Without a
// separate arms animator, the new one also receives the arm values from then on.
void VQAnimStaff::SetAnimator(eng::Animator* animator) {
    _animator = animator;
}

// The parameter ids are the customers' ones: one hash per name for every character.
void VQAnimStaff::_SetValue(int v) {
    if (auto* a = _animator.Get()) a->SetInteger(VQAnimCustomer::IdAnimValue(), v);
}

void VQAnimStaff::_SetUpper(int v) {
    eng::Animator* a = _animatorUpper ? _animatorUpper.Get() : _animator.Get();
    if (a) a->SetInteger(VQAnimCustomer::IdAnimUpperValue(), v);
}

void VQAnimStaff::InvokeAnim(VQNPCAnimType type) {
    using A = VQNPCAnimType;
    switch (type) {
        case A::Staff_IdleNormal:
            AnimIdleNormal();
            break;
        case A::Staff_Walk:
            AnimWalk();
            break;
        case A::Staff_Checkout:
            AnimCheckout();
            break;
        case A::Staff_MakeCoffee:
            AnimMakeCoffee();
            break;
        case A::Staff_CleaningTable:
            AnimCleaningTable();
            break;
        case A::Staff_IdleReadyToHire:
            AnimIdleReadyToHire();
            break;
        case A::Staff_Upper_None:
            AnimUpperNone();
            break;
        case A::Staff_Upper_Holding_Box:
            AnimUpperHoldingBox();
            break;
        case A::Staff_Upper_Holding_Tray:
            AnimUpperHoldingTray();
            break;
        // Customer requests and None end here, so the current pose stays.
        default:
            break;
    }
}

}  // namespace cafe
