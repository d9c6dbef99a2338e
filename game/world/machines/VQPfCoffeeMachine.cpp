/*
 * Maps each coffee ingredient to its lever and plays the final mix. The mix moves the shot cups of
 * the completed ingredients to the customer cup, pours them together while the fill rises, sends
 * them back, and then hands over to the base machine's own mix step. The slowest cup sets the
 * length of each phase.
 */
#include "game/world/machines/VQPfCoffeeMachine.h"

#include "engine/core/Time.h"
#include "game/core/hub/Managers.h"
#include "game/data/static/VQStaticData.h"
#include "game/world/machines/VQPfBeverageMachineShotCupBase.h"
#include "game/world/machines/VQPfCoffeeMachineLeverChocoSyrup.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCinnamonPowder.h"
#include "game/world/machines/VQPfCoffeeMachineLeverCoffee.h"
#include "game/world/machines/VQPfCoffeeMachineLeverSteamMilk.h"
#include "game/world/machines/VQPfCoffeeMachineLeverWater.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {

using VQType = VQInteractableType::VQType;

void VQPfCoffeeMachine::_BuildAvailableLevers() {
    // The keys are the ingredient types that select a lever, so a new ingredient needs an entry
    // here.
    _ingredientLevers.Set(VQType::FoodIngredient_CoffeeBean, _levelCoffee.Get());
    _ingredientLevers.Set(VQType::FoodIngredient_Milk, _leverSteamMilk.Get());
    _ingredientLevers.Set(VQType::FreeFoodIngredient_Water, _leverWater.Get());
    _ingredientLevers.Set(VQType::FoodIngredient_CinnamonPowder, _leverCinnamonPower.Get());
    _ingredientLevers.Set(VQType::FoodIngredient_ChocorateSyrup, _leverChocoSyrup.Get());
}

eng::Routine VQPfCoffeeMachine::_CoroutineHandleLeverAction(VQPfBeverageMachineLeverBase* lever,
                                                            bool isByPlayer, bool playSfx) {
    co_await VQPfBeverageMachineBase::_CoroutineHandleLeverAction(lever, isByPlayer, playSfx);
}

std::vector<VQPfBeverageMachineShotCupBase*> VQPfCoffeeMachine::_CompleteShotCups() const {
    std::vector<VQPfBeverageMachineShotCupBase*> cups;
    // Ingredients without a cached shot cup, or whose cup is gone, are left out, so the result can
    // be shorter than the ingredient list.
    for (VQType type : _completeIngredients)
        if (const auto* cup = _shotCupsCache.Find(type))
            if (VQPfBeverageMachineShotCupBase* c = cup->Get()) cups.push_back(c);
    return cups;
}

eng::Routine VQPfCoffeeMachine::_ShowMixIngredient(float actionSpeed, bool isByPlayer) {
    VQPfCustomerCupBase* cup = _customerCup.Get();
    // With nothing completed or no customer cup the routine ends here, and the base step does not
    // run either.
    if (_completeIngredients.Empty() || !cup) co_return;
    const eng::Vector3 target = cup->GetPositionPouring();
    const auto* options = VQGameManager::CafeOption();
    float longestMove = 0.f;
    float longestPouring = 0.f;
    for (VQType type : _completeIngredients) {
        const auto* shot = _shotCupsCache.Find(type);
        VQPfBeverageMachineShotCupBase* c = shot ? shot->Get() : nullptr;
        if (!c) continue;
        const float move = c->ShowMixAnimation(type, target, actionSpeed);
        // Without cafe options each ingredient pours for 1 second.
        const float pouring = options ? options->PouringTimeOf(type) : 1.f;
        // Keeps the maximum: moves of 0.8, 1.2 and 0.5 seconds give a wait of 1.2, so no cup is
        // still travelling when pouring starts.
        if (!(longestMove > 0.f && longestMove > move)) longestMove = move;
        if (!(longestPouring > 0.f && longestPouring > pouring)) longestPouring = pouring;
    }
    // Scaled by multiplying, as both callers pass the speed 1.
    if (longestMove > 0.f) co_await eng::WaitForSeconds{longestMove * actionSpeed};

    if (isByPlayer && Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxLiquidDrip();
    // The cups are collected again after the wait, so no raw pointer is carried across the
    // suspension.
    for (VQPfBeverageMachineShotCupBase* c : _CompleteShotCups())
        c->StartEffectPouring(VQType::None);
    const float start = eng::Time::time();
    while (true) {
        const float elapsed = eng::Time::time() - start;
        // For a 2 second pour, 0.5 seconds elapsed gives a fill of 0.25. A zero-length pour writes
        // 0 once and leaves the loop.
        const float fill = longestPouring > 0.f ? eng::Math::Clamp01(elapsed / longestPouring) : 0.f;
        // The customer cup is fetched every frame because it may disappear during the pour.
        if (VQPfCustomerCupBase* c = _customerCup.Get()) c->SetFillAmount(fill);
        // Tested after the fill is written, so a pour of positive length ends on exactly 1 even
        // when the last frame overshoots.
        if (elapsed >= longestPouring) break;
        co_await eng::NextFrame{};
    }
    for (VQPfBeverageMachineShotCupBase* c : _CompleteShotCups()) {
        c->StopEffectPouring();
        c->ResetToOriginal();
    }
    // Runs last, once the shot cups have stopped pouring and been told to return.
    co_await VQPfBeverageMachineBase::_ShowMixIngredient(actionSpeed, isByPlayer);
}

}  // namespace cafe
