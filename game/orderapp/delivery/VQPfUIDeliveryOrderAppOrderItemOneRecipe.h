#pragma once
// One recipe line of a delivery order card: the recipe's name and its menu price.
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQPfUIDeliveryOrderAppOrderItemOneRecipe : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    void SetRecipeType(VQRecipeType recipe);
    void Cleanup() { SetRecipeType(VQRecipeType::None); }
    VQRecipeType RecipeOrdered() const { return _recipeOrdered; }

private:
    void _UpdateUI();

    eng::Ref<eng::Text> _textRecipeName;
    eng::Ref<eng::Text> _textRecipePrice;
    VQRecipeType _recipeOrdered = VQRecipeType::None;
};

}  // namespace cafe
