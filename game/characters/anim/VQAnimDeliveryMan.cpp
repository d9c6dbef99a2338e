/*
 * Sends the rider's pose numbers to an assigned animator, or to the one Awake finds on the object,
 * and drops them when there is neither.
 */
#include "game/characters/anim/VQAnimDeliveryMan.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/characters/anim/VQAnimCustomer.h"

namespace cafe {

void VQAnimDeliveryMan::Awake() {
    if (!_animator) _animator = GetComponent<eng::Animator>();
}

eng::Animator* VQAnimDeliveryMan::Animator() const {
    return _animator.Get();
}

void VQAnimDeliveryMan::_SetValue(int v) {
    if (auto* a = _animator.Get()) a->SetInteger(VQAnimCustomer::IdAnimValue(), v);
}

}  // namespace cafe
