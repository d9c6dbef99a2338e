#include "game/world/desks/VQPfPaymentMethod.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfPaymentMethod::SetPaymentMethod(VQPaymentType type) {}

void VQPfPaymentMethod::ShowPaymentMethod() {}

void VQPfPaymentMethod::HidePaymentMethod() {}

auto VQPfPaymentMethod::GetTutorialHandPoint() const -> eng::Transform* {
    return {};
}

void VQPfPaymentMethod::_OnTapObject() {}

void VQPfPaymentMethod::Cleanup() {}

void VQPfPaymentMethod::EnableGravity(bool enable) {}

void VQPfPaymentMethod::_OnAwake() {}

void VQPfPaymentMethod::_RefreshModels() {}

}  // namespace cafe
