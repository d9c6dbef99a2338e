#include "game/world/machines/VQPfBlenderMachine.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachine::_BuildAvailableLevers() {}

void VQPfBlenderMachine::_OnRecipeToMakeChanged() {}

auto VQPfBlenderMachine::_CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever, bool isByPlayer,
                                                     bool playSfx) -> eng::Routine {
    return {};
}

auto VQPfBlenderMachine::_ShowMixIngredient(float actionSpeed, bool isByPlayer) -> eng::Routine {
    return {};
}

void VQPfBlenderMachine::ResetBeverageMachine() {}

void VQPfBlenderMachine::Cleanup() {}

void VQPfBlenderMachine::SetInteractable(bool interactable) {}

void VQPfBlenderMachine::_KillTween() {}

void VQPfBlenderMachine::_OnAwake() {}

auto VQPfBlenderMachine::_CoroutineDropIngredients(float duration, bool byPlayer) -> eng::Routine {
    return {};
}

void VQPfBlenderMachine::_ClearParts() {}

}  // namespace cafe
