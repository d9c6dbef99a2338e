#pragma once
// The menu-price dialog (pool 40108) the player opens on a price tag.
#include <functional>

#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfUIQueryRecipePrice {
public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    virtual ~IVQPfUIQueryRecipePrice() = default;

    // onExit(changed, recipe, price on the card).
    virtual void ShowDialogBox(VQRecipeType recipe, bool pauseTimer, bool withEffect,
                               std::function<void(bool, VQRecipeType, float)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
