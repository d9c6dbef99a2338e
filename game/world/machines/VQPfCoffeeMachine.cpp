#include "game/world/machines/VQPfCoffeeMachine.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCoffeeMachine::_BuildAvailableLevers() {}

auto VQPfCoffeeMachine::_CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever, bool isByPlayer,
                                                    bool playSfx) -> eng::Routine {
    return {};
}

auto VQPfCoffeeMachine::_ShowMixIngredient(float actionSpeed, bool isByPlayer) -> eng::Routine {
    return {};
}

}  // namespace cafe
