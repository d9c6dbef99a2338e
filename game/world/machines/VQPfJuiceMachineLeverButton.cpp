#include "game/world/machines/VQPfJuiceMachineLeverButton.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfJuiceMachineLeverButton::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfJuiceMachineLeverButton::TryToShowTutorialHandForClick() {}

void VQPfJuiceMachineLeverButton::_KillTween() {}

void VQPfJuiceMachineLeverButton::_OnAwake() {}

auto VQPfJuiceMachineLeverButton::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

void VQPfJuiceMachineLeverButton::_VerifyAwake() {}

}  // namespace cafe
