#include "game/world/objects/VQPfCustomerCupBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfCustomerCupBase::DestroySelf(float delay, float durationEffect) {}

void VQPfCustomerCupBase::_OnAwake() {}

void VQPfCustomerCupBase::_KillTween() {}

void VQPfCustomerCupBase::Cleanup() {}

auto VQPfCustomerCupBase::_GetTutorialUIHandPoint() -> eng::Transform* {
    return {};
}

void VQPfCustomerCupBase::TryToShowTutorialHandForClick() {}

auto VQPfCustomerCupBase::HasLid() const -> bool {
    return {};
}

void VQPfCustomerCupBase::CloseLid(float duration) {}

void VQPfCustomerCupBase::SetFillAmount(float fill) {}

void VQPfCustomerCupBase::NotifyRecipe(VQRecipeType recipe) {}

auto VQPfCustomerCupBase::GetPositionPouring() const -> eng::Vector3 {
    return {};
}

auto VQPfCustomerCupBase::GetPositionTop() const -> eng::Vector3 {
    return {};
}

auto VQPfCustomerCupBase::_EvaluateFillAmount(float fill) const -> float {
    return {};
}

void VQPfCustomerCupBase::_VerifyLid() {}

}  // namespace cafe
