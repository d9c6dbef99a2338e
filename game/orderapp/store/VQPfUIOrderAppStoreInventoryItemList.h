#pragma once
// One row of the product list: its cards side by side; a card's add-to-cart tap is passed on.
#include <vector>

#include "engine/core/Signal.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItem.h"

namespace cafe {

class VQPfUIOrderAppStoreInventoryItemList : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    eng::Callback<VQType> OnButtonAddToCartClicked;

    int GetItemCount() const { return int(_itemList.size()); }
    VQPfUIOrderAppStoreInventoryItem* GetItemAt(int index) const;
    bool ShowItemAt(int index, bool show);
    bool SetItemTypeAt(int index, VQType type);

protected:
    void Awake() override;

private:
    std::vector<eng::Ref<VQPfUIOrderAppStoreInventoryItem>> _itemList;
};

}  // namespace cafe
