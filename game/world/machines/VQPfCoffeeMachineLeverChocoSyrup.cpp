#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCoffeeMachineLeverChocoSyrup::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfCoffeeMachineLeverChocoSyrup::TryToShowTutorialHandForClick() {}

auto VQPfCoffeeMachineLeverChocoSyrup::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

void VQPfCoffeeMachineLeverChocoSyrup::_KillTween() {}

}  // namespace cafe
