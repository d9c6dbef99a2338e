/*
 * Forwards calls by index to the cards of one row and passes their add-to-cart taps up to whoever
 * listens to the row.
 */
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItemList.h"

namespace cafe {

void VQPfUIOrderAppStoreInventoryItemList::Awake() {
    eng::Ref<VQPfUIOrderAppStoreInventoryItemList> self(this);
    for (const auto& ref : _itemList) {
        if (VQPfUIOrderAppStoreInventoryItem* card = ref.Get()) {
            // The listener is looked up at the time of the tap, so it may be set after this
            // wiring.
            card->OnButtonAddToCartClicked = [self](VQType type) {
                if (auto* row = self.Get()) row->OnButtonAddToCartClicked(type);
            };
        }
    }
}

// Gives null for an index out of range and for an empty slot alike; the two setters below turn
// that into false.
VQPfUIOrderAppStoreInventoryItem* VQPfUIOrderAppStoreInventoryItemList::GetItemAt(int index) const {
    if (index < 0 || index >= int(_itemList.size())) return nullptr;
    return _itemList[size_t(index)].Get();
}

bool VQPfUIOrderAppStoreInventoryItemList::ShowItemAt(int index, bool show) {
    VQPfUIOrderAppStoreInventoryItem* card = GetItemAt(index);
    if (!card) return false;
    card->ShowItem(show);
    return true;
}

bool VQPfUIOrderAppStoreInventoryItemList::SetItemTypeAt(int index, VQType type) {
    VQPfUIOrderAppStoreInventoryItem* card = GetItemAt(index);
    if (!card) return false;
    card->SetItemType(type);
    return true;
}

}  // namespace cafe
