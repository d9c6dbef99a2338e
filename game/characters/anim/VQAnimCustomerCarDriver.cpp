/*
 * Writes the driver's pose number into the same body integer as the walking customer's, whose
 * hashed id it borrows, and skips the write without an animator.
 */
#include "game/characters/anim/VQAnimCustomerCarDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/characters/anim/VQAnimCustomer.h"

namespace cafe {

int VQAnimCustomerCarDriver::IdAnimValue() {
    return VQAnimCustomer::IdAnimValue();
}

void VQAnimCustomerCarDriver::Awake() {
    if (!_animator) _animator = GetComponent<eng::Animator>();
}

void VQAnimCustomerCarDriver::_SetValue(int v) {
    if (auto* a = _animator.Get()) a->SetInteger(IdAnimValue(), v);
}

}  // namespace cafe
