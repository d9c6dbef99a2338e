#include "game/world/machines/VQPfCoffeeMachineLeverWater.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfCoffeeMachineLeverWater::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfCoffeeMachineLeverWater::TryToShowTutorialHandForClick() {}

auto VQPfCoffeeMachineLeverWater::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

}  // namespace cafe
