#include "game/world/machines/VQPfCoffeeMachineLeverCinnamonPowder.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCoffeeMachineLeverCinnamonPowder::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfCoffeeMachineLeverCinnamonPowder::TryToShowTutorialHandForClick() {}

auto VQPfCoffeeMachineLeverCinnamonPowder::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

void VQPfCoffeeMachineLeverCinnamonPowder::_KillTween() {}

}  // namespace cafe
