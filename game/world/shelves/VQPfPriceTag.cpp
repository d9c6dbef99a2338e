#include "game/world/shelves/VQPfPriceTag.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfPriceTag::SetPrice(float price) {}

void VQPfPriceTag::ShowPriceWith(VQRecipeType sellingRecipe, float price) {}

void VQPfPriceTag::HidePrice() {}

auto VQPfPriceTag::IsVisible() const -> bool {
    return {};
}

auto VQPfPriceTag::ConnectedContainer() const -> VQPfInteractableObjectBase* {
    return {};
}

auto VQPfPriceTag::_CanPlaceStockInStorage(VQPfInteractableObjectBase* stockItem,
                                           VQPfInteractableObjectBase* target) const -> bool {
    return {};
}

void VQPfPriceTag::EnableGravity(bool enable) {}

void VQPfPriceTag::_OnAwake() {}

void VQPfPriceTag::Cleanup() {}

}  // namespace cafe
