#include "game/world/shelves/VQPfPriceTagForMenu.h"

#include "engine/core/GameObject.h"

namespace cafe {

void VQPfPriceTagForMenu::ShowPriceWith(VQRecipeType sellingRecipe, float /*price*/) {
    // A menu tag only marks what the machine sells; it carries no price text.
    if (!_pivot) return;
    _sellingMenuType = sellingRecipe;
    if (!_pivot->gameObject()->activeSelf()) _pivot->gameObject()->SetActive(true);
}

void VQPfPriceTagForMenu::HidePrice() {
    VQPfPriceTag::HidePrice();
}

void VQPfPriceTagForMenu::Cleanup() {
    VQPfPriceTag::Cleanup();
}

}  // namespace cafe
