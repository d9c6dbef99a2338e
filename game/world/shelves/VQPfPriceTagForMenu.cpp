#include "game/world/shelves/VQPfPriceTagForMenu.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfPriceTagForMenu::ShowPriceWith(VQRecipeType sellingRecipe, float price) {}

void VQPfPriceTagForMenu::HidePrice() {}

void VQPfPriceTagForMenu::Cleanup() {}

}  // namespace cafe
