#include "game/world/machines/VQPfBeverageMachineLeverBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBeverageMachineLeverBase::SetLeverActionReady(bool byPlayer) {}

void VQPfBeverageMachineLeverBase::SetLeverActionReadyComplete(bool byPlayer) {}

void VQPfBeverageMachineLeverBase::SetLeverActionNotReady(bool turnOffOutline, bool byPlayer) {}

auto VQPfBeverageMachineLeverBase::StartLeverAction(float actionSpeed, bool isByPlayer, bool playSfx)
    -> eng::Routine {
    return {};
}

void VQPfBeverageMachineLeverBase::_OnAwake() {}

void VQPfBeverageMachineLeverBase::ShowOutline(bool show, bool forceIfShowing) {}

auto VQPfBeverageMachineLeverBase::_GetTutorialUIHandPoint() -> eng::Transform* {
    return {};
}

auto VQPfBeverageMachineLeverBase::_BaseLeverAction(float actionSpeed) -> eng::Routine {
    return {};
}

}  // namespace cafe
