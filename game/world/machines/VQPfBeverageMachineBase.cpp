#include "game/world/machines/VQPfBeverageMachineBase.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBeverageMachineBase::_ConsumeIngredient(VQType ingredient, int count) {}

auto VQPfBeverageMachineBase::_CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever,
                                                          bool isByPlayer, bool playSfx) -> eng::Routine {
    return {};
}

void VQPfBeverageMachineBase::ResetBeverageMachine() {}

auto VQPfBeverageMachineBase::_ShowMixIngredient(float actionSpeed, bool isByPlayer) -> eng::Routine {
    return {};
}

void VQPfBeverageMachineBase::SetRecipeToMake(VQRecipeType recipe, VQType cashierDeskType) {}

auto VQPfBeverageMachineBase::SetIngredientReady(VQType ingredient, bool byPlayer) -> bool {
    return {};
}

auto VQPfBeverageMachineBase::SetIngredientReadyComplete(VQType ingredient, bool byPlayer) -> bool {
    return {};
}

void VQPfBeverageMachineBase::ForceTapCurrentIngredient(bool isByPlayer) {}

auto VQPfBeverageMachineBase::CanMixIngredient() const -> bool {
    return {};
}

auto VQPfBeverageMachineBase::MixAllIngredientsToCompleteRecipe(float actionSpeed, bool isByPlayer) -> bool {
    return {};
}

auto VQPfBeverageMachineBase::IsRecipeComplete() const -> bool {
    return {};
}

auto VQPfBeverageMachineBase::SetCustomerCupInteractable(bool interactable, bool byPlayer) -> bool {
    return {};
}

void VQPfBeverageMachineBase::TryToShowTutorialHandForClickForCustomerCup() {}

void VQPfBeverageMachineBase::ForceTapCustomerCup() {}

auto VQPfBeverageMachineBase::PopupCustomerCup() -> VQPfCustomerCupBase* {
    return {};
}

auto VQPfBeverageMachineBase::PeekCustomerCup() const -> VQPfCustomerCupBase* {
    return {};
}

void VQPfBeverageMachineBase::ResetAllInteractable() {}

void VQPfBeverageMachineBase::CashierDesk_AddWorkingCashierDesk(VQType cashierDesk) {}

auto VQPfBeverageMachineBase::CashierDesk_CanWork(VQType cashierDesk) -> bool {
    return {};
}

auto VQPfBeverageMachineBase::GetPriceTagForMenu(int index) const -> VQPfPriceTag* {
    return {};
}

void VQPfBeverageMachineBase::SetRecipyToMake(VQRecipeType recipe) {}

auto VQPfBeverageMachineBase::_GetAllCashierDeskTypes() -> const std::vector<VQType>& {
    static std::remove_cvref_t<const std::vector<VQType>&> s{};
    return s;
}

auto VQPfBeverageMachineBase::LeverOf(VQType ingredient) const -> VQPfBeverageMachineLeverBase* {
    return {};
}

void VQPfBeverageMachineBase::_OnAwake() {}

void VQPfBeverageMachineBase::_OnStart() {}

void VQPfBeverageMachineBase::_KillTween() {}

void VQPfBeverageMachineBase::Cleanup() {}

void VQPfBeverageMachineBase::_RebuildIngredientLists() {}

void VQPfBeverageMachineBase::_ResetBeverageMachine() {}

void VQPfBeverageMachineBase::_OnClickObject(eng::Collider* collider) {}

void VQPfBeverageMachineBase::_OnLeverReadyComplete(VQPfBeverageMachineLeverBase* lever, bool byPlayer) {}

void VQPfBeverageMachineBase::_OnLeverMakingStart(VQPfBeverageMachineLeverBase* lever) {}

void VQPfBeverageMachineBase::_OnLeverMakingEnd(VQPfBeverageMachineLeverBase* lever) {}

void VQPfBeverageMachineBase::_OnLeverMaking(VQPfBeverageMachineLeverBase* lever, float progress) {}

void VQPfBeverageMachineBase::_VerifyWorkingDesks() {}

auto VQPfBeverageMachineBase::_ShotCupOf(VQType ingredient) const -> VQPfBeverageMachineShotCupBase* {
    return {};
}

}  // namespace cafe
