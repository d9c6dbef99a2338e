#include "game/world/machines/VQPfJuiceMachine.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfJuiceMachine::_BuildAvailableLevers() {}

void VQPfJuiceMachine::_OnRecipeToMakeChanged() {}

void VQPfJuiceMachine::_OnIngredientMaking(VQType ingredient, VQPfBeverageMachineLeverBase* lever,
                                           float progress) {}

auto VQPfJuiceMachine::_ShowMixIngredient(float actionSpeed, bool isByPlayer) -> eng::Routine {
    return {};
}

void VQPfJuiceMachine::SetInteractable(bool interactable) {}

}  // namespace cafe
