#include "game/world/objects/VQPfCustomerCupJuice.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCustomerCupJuice::_OnAwake() {}

void VQPfCustomerCupJuice::Cleanup() {}

void VQPfCustomerCupJuice::SetFillAmount(float fill) {}

void VQPfCustomerCupJuice::NotifyRecipe(VQRecipeType recipe) {}

void VQPfCustomerCupJuice::_setJuiceType(VQRecipeType recipe) {}

}  // namespace cafe
