#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfBeverageMachineShotCupBase::ShowMixAnimation(VQType ingredientType, eng::Vector3 posTarget,
                                                      float actionSpeed) -> float {
    return {};
}

void VQPfBeverageMachineShotCupBase::ResetToOriginal() {}

void VQPfBeverageMachineShotCupBase::StartEffectPouring(VQType ingredientType) {}

void VQPfBeverageMachineShotCupBase::StopEffectPouring() {}

void VQPfBeverageMachineShotCupBase::Cleanup() {}

void VQPfBeverageMachineShotCupBase::_KillTimer() {}

void VQPfBeverageMachineShotCupBase::Update() {}

}  // namespace cafe
