#pragma once
// The order app's menu-price card as the price dialog embeds it: a recipe, the price on its
// slider and the energy that price costs, and the confirm slot.
#include "engine/core/Signal.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfUIOrderAppPageManageMenuPriceItem {
public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    virtual ~IVQPfUIOrderAppPageManageMenuPriceItem() = default;

    // Loads the stored prices of the recipe and redraws.
    virtual void SetItemType(VQRecipeType recipe) = 0;
    virtual VQRecipeType RecipeType() const = 0;
    virtual float CurrentPrice() const = 0;
    virtual int CurrentEnergyPrice() const = 0;
    virtual eng::Callback<IVQPfUIOrderAppPageManageMenuPriceItem*>& OnButtonConfirmMenuPrice() = 0;
};

}  // namespace cafe
