/*
 * Wires each card of a row so that its buy tap is raised again as the row's own callback, which
 * the page listens to.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageGrowthItemList.h"

namespace cafe {

void VQPfUIOrderAppPageManageGrowthItemList::Awake() {
    eng::Ref<VQPfUIOrderAppPageManageGrowthItemList> self(this);
    for (const auto& ref : _itemList) {
        VQPfUIOrderAppPageManageGrowthItem* card = ref.Get();
        if (!card) return;
        // Row and card are held as Refs and looked up at the moment of the tap, not when the
        // handler is made.
        card->OnButtonPurchaseSection = [self, ref](VQPfUIOrderAppPageManageGrowthItem*) {
            if (auto* row = self.Get()) row->OnButtonPurchaseSection(ref.Get());
        };
    }
}

}  // namespace cafe
