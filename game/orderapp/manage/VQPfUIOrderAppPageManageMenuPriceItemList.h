#pragma once
// One row of the menu price list: its price cards side by side; a card's confirm is passed on.
#include "engine/core/Signal.h"
#include "game/orderapp/manage/OrderAppCardRow.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"

namespace cafe {

class VQPfUIOrderAppPageManageMenuPriceItemList : public OrderAppCardRow<VQPfUIOrderAppPageManageMenuPriceItem, VQInteractableType::VQRecipeType> {
    ENG_DESIGNER_ACCESS;

public:
    eng::Callback<VQPfUIOrderAppPageManageMenuPriceItem*> OnButtonConfirmMenuPrice;

    void InitializeOnce() {}

protected:
    void Awake() override;
};

}  // namespace cafe
