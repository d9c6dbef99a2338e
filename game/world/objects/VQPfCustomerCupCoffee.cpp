#include "game/world/objects/VQPfCustomerCupCoffee.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCustomerCupCoffee::_OnAwake() {}

void VQPfCustomerCupCoffee::Cleanup() {}

void VQPfCustomerCupCoffee::SetFillAmount(float fill) {}

void VQPfCustomerCupCoffee::NotifyRecipe(VQRecipeType recipe) {}

auto VQPfCustomerCupCoffee::CurrentSurface() const -> eng::Transform* {
    return {};
}

void VQPfCustomerCupCoffee::_VerifyAwake() {}

}  // namespace cafe
