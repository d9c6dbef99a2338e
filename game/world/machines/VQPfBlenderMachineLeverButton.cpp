#include "game/world/machines/VQPfBlenderMachineLeverButton.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachineLeverButton::SetLeverActionReady(bool byPlayer) {}

void VQPfBlenderMachineLeverButton::SetLeverActionNotReady(bool turnOffOutline, bool byPlayer) {}

void VQPfBlenderMachineLeverButton::Cleanup() {}

auto VQPfBlenderMachineLeverButton::GetDescriptionWhatToDo() -> std::string {
    return {};
}

void VQPfBlenderMachineLeverButton::TryToShowTutorialHandForClick() {}

void VQPfBlenderMachineLeverButton::_FireCompleteEvent(bool byPlayer) {}

auto VQPfBlenderMachineLeverButton::IsIngredientReadySequenceRunning() const -> bool {
    return {};
}

auto VQPfBlenderMachineLeverButton::_CoroutineReadySequence(bool byPlayer) -> eng::Routine {
    return {};
}

}  // namespace cafe
