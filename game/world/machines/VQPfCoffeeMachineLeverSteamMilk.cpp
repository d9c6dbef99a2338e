#include "game/world/machines/VQPfCoffeeMachineLeverSteamMilk.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCoffeeMachineLeverSteamMilk::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfCoffeeMachineLeverSteamMilk::TryToShowTutorialHandForClick() {}

auto VQPfCoffeeMachineLeverSteamMilk::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

}  // namespace cafe
