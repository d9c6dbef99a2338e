#include "game/world/machines/VQPfBlenderMachineCup.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachineCup::SetCurrentRecipeType(VQRecipeType recipe) {}

auto VQPfBlenderMachineCup::CoroutineDoMove(eng::Vector3 worldPosition, float duration) -> eng::Routine {
    return {};
}

void VQPfBlenderMachineCup::ResetToOriginal(float duration) {}

void VQPfBlenderMachineCup::SetRotationFactor(float factor) {}

void VQPfBlenderMachineCup::StartLiquidDrip() {}

void VQPfBlenderMachineCup::StopLiquidDrip() {}

void VQPfBlenderMachineCup::LiquidBody_SetLiquidHeight(float height) {}

void VQPfBlenderMachineCup::LiquidBody_SetPouringHeight(float height) {}

void VQPfBlenderMachineCup::_KillTween() {}

void VQPfBlenderMachineCup::Awake() {}

void VQPfBlenderMachineCup::OnDestroy() {}

void VQPfBlenderMachineCup::_VerifyAwake() {}

}  // namespace cafe
