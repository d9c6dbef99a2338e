#include "game/orderapp/manage/VQPfUIOrderAppPageManageMenuPriceItemList.h"

namespace cafe {

void VQPfUIOrderAppPageManageMenuPriceItemList::Awake() {
    eng::Ref<VQPfUIOrderAppPageManageMenuPriceItemList> self(this);
    for (const auto& ref : _itemList) {
        VQPfUIOrderAppPageManageMenuPriceItem* card = ref.Get();
        if (!card) return;
        card->OnButtonConfirmMenuPrice() = [self, ref](IVQPfUIOrderAppPageManageMenuPriceItem*) {
            if (auto* row = self.Get()) row->OnButtonConfirmMenuPrice(ref.Get());
        };
    }
}

VQPfUIOrderAppPageManageMenuPriceItem* VQPfUIOrderAppPageManageMenuPriceItemList::GetItemAt(int index) const {
    if (index < 0 || index >= int(_itemList.size())) return nullptr;
    return _itemList[size_t(index)].Get();
}

bool VQPfUIOrderAppPageManageMenuPriceItemList::ShowItemAt(int index, bool show) {
    VQPfUIOrderAppPageManageMenuPriceItem* card = GetItemAt(index);
    if (!card) return false;
    card->ShowItem(show);
    return true;
}

bool VQPfUIOrderAppPageManageMenuPriceItemList::SetItemTypeAt(int index, VQRecipeType recipe) {
    VQPfUIOrderAppPageManageMenuPriceItem* card = GetItemAt(index);
    if (!card) return false;
    card->SetItemType(recipe);
    return true;
}

}  // namespace cafe
