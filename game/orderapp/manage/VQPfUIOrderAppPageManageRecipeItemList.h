#pragma once
// One row of the licence list: its licence cards side by side; a card's acquire tap is passed on.
#include "engine/core/Signal.h"
#include "game/orderapp/manage/OrderAppCardRow.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItem.h"

namespace cafe {

class VQPfUIOrderAppPageManageRecipeItemList : public OrderAppCardRow<VQPfUIOrderAppPageManageRecipeItem, VQInteractableType::VQRecipeType> {
    ENG_DESIGNER_ACCESS;

public:
    eng::Callback<VQPfUIOrderAppPageManageRecipeItem*> OnButtonAcquireRecipe;

    void InitializeOnce() {}

protected:
    void Awake() override;
};

}  // namespace cafe
