#pragma once
// One row of the section list: its section cards side by side; a card's buy tap is passed on.
#include "engine/core/Signal.h"
#include "game/orderapp/manage/OrderAppCardRow.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItem.h"

namespace cafe {

class VQPfUIOrderAppPageManageGrowthItemList : public OrderAppCardRow<VQPfUIOrderAppPageManageGrowthItem, int> {
    ENG_DESIGNER_ACCESS;

public:
    eng::Callback<VQPfUIOrderAppPageManageGrowthItem*> OnButtonPurchaseSection;

protected:
    void Awake() override;
};

}  // namespace cafe
