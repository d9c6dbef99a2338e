#pragma once
// One row of the menu price list: its price cards side by side; a card's confirm is passed on.
#include <vector>

#include "engine/core/Signal.h"
#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItem.h"

namespace cafe {

class VQPfUIOrderAppPageManageMenuPriceItemList : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQRecipeType = VQInteractableType::VQRecipeType;

    eng::Callback<VQPfUIOrderAppPageManageMenuPriceItem*> OnButtonConfirmMenuPrice;

    void InitializeOnce() {}
    int GetItemCount() const { return int(_itemList.size()); }
    VQPfUIOrderAppPageManageMenuPriceItem* GetItemAt(int index) const;
    bool ShowItemAt(int index, bool show);
    bool SetItemTypeAt(int index, VQRecipeType recipe);

protected:
    void Awake() override;

private:
    std::vector<eng::Ref<VQPfUIOrderAppPageManageMenuPriceItem>> _itemList;
};

}  // namespace cafe
