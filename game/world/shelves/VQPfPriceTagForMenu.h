#pragma once
// A menu tag on a beverage machine: marks which recipe the machine sells and shows no text.
#include "game/world/shelves/VQPfPriceTag.h"

namespace cafe {

class VQPfPriceTagForMenu : public VQPfPriceTag {
    ENG_DESIGNER_ACCESS;

public:
    void ShowPriceWith(VQRecipeType sellingRecipe, float price) override;
    void HidePrice() override;
    void Cleanup() override;
};

}  // namespace cafe
