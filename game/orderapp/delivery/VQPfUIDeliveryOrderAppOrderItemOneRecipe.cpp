/*
 * Shows a recipe's localized name and its current selling price, redrawing both whenever the
 * recipe is set. None blanks both texts, which is how Cleanup empties the line.
 */
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItemOneRecipe.h"

#include "game/core/helpers/AfxGlobal.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

void VQPfUIDeliveryOrderAppOrderItemOneRecipe::SetRecipeType(VQRecipeType recipe) {
    _recipeOrdered = recipe;
    _UpdateUI();
}

void VQPfUIDeliveryOrderAppOrderItemOneRecipe::_UpdateUI() {
    const bool none = _recipeOrdered == VQRecipeType::None;
    if (eng::Text* name = _textRecipeName.Get()) {
        name->SetText(none || !VQLocaleHandler::HasInstance() ? std::string()
                                                              : VQLocaleHandler::Instance()->NameOf(_recipeOrdered));
    }
    if (eng::Text* price = _textRecipePrice.Get()) {
        // With a recipe set but no game manager, the price is shown as a formatted zero; the text
        // is empty only for None.
        float menuPrice = 0;
        if (!none && VQGameManager::HasInstance())
            menuPrice = VQGameManager::Instance()->UtilCalculateRecipeSellingPrice(_recipeOrdered);
        price->SetText(none ? std::string() : AfxGlobal::PriceToString(menuPrice, false, true, true));
    }
}

}  // namespace cafe
