#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCoffeeMachineLeverCoffee::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfCoffeeMachineLeverCoffee::TryToShowTutorialHandForClick() {}

auto VQPfCoffeeMachineLeverCoffee::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

void VQPfCoffeeMachineLeverCoffee::_OnAwake() {}

void VQPfCoffeeMachineLeverCoffee::_KillTween() {}

}  // namespace cafe
