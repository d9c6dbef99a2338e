/*
 * Relays each price card's confirm to the row's own callback, handing over the card; the row is
 * looked up through a Ref at call time and skipped if gone.
 */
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

}  // namespace cafe
