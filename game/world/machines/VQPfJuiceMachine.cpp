/*
 * Ties each fruit ingredient to its button, shows the button that fits the current recipe and
 * passes the making progress on to the cup. The remaining overrides forward to their base.
 */
#include "game/world/machines/VQPfJuiceMachine.h"

#include "game/world/machines/VQPfJuiceMachineLeverButton.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;

void VQPfJuiceMachine::_BuildAvailableLevers() {
    // The ingredient is the key by which a lever is found, so a new fruit needs an entry here and
    // a branch in _OnRecipeToMakeChanged.
    _ingredientLevers.Set(VQType::FoodIngredient_Orange, _leverButtonOrange.Get());
    _ingredientLevers.Set(VQType::FoodIngredient_Apple, _leverButtonApple.Get());
}

void VQPfJuiceMachine::_OnRecipeToMakeChanged() {
    VQPfJuiceMachineLeverButton* orange = _leverButtonOrange.Get();
    VQPfJuiceMachineLeverButton* apple = _leverButtonApple.Get();
    // Any other recipe (None after a reset included) leaves the buttons as the last juice had them.
    if (RecipyToMake() == VQRecipeType::JuiceApple) {
        // Each branch sets both buttons, so a change from orange to apple also hides the orange
        // one.
        if (orange) orange->ShowObject(false, false);
        if (apple) apple->ShowObject(true, false);
    } else if (RecipyToMake() == VQRecipeType::JuiceOrange) {
        if (orange) orange->ShowObject(true, false);
        if (apple) apple->ShowObject(false, false);
    }
}

void VQPfJuiceMachine::_OnIngredientMaking(VQType /*ingredient*/, VQPfBeverageMachineLeverBase* /*lever*/,
                                           float progress) {
    // The cup takes the progress as its fill amount unchanged; without a cup the progress is
    // dropped.
    if (VQPfCustomerCupBase* cup = _customerCup.Get()) cup->SetFillAmount(progress);
}

eng::Routine VQPfJuiceMachine::_ShowMixIngredient(float actionSpeed, bool isByPlayer) {
    co_await VQPfBeverageMachineBase::_ShowMixIngredient(actionSpeed, isByPlayer);
}

void VQPfJuiceMachine::SetInteractable(bool interactable) {
    VQPfInteractableObjectBase::SetInteractable(interactable);
}

}  // namespace cafe
