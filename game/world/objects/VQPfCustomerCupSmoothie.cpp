#include "game/world/objects/VQPfCustomerCupSmoothie.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCustomerCupSmoothie::_OnAwake() {}

void VQPfCustomerCupSmoothie::Cleanup() {}

void VQPfCustomerCupSmoothie::SetFillAmount(float fill) {}

void VQPfCustomerCupSmoothie::NotifyRecipe(VQRecipeType recipe) {}

void VQPfCustomerCupSmoothie::_setJuiceType(VQRecipeType recipe) {}

}  // namespace cafe
