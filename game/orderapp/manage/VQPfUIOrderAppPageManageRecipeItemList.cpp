/*
 * Relays each licence card's acquire tap to the row's own callback, which the page sets; the row
 * is looked up through a Ref when the tap comes.
 */
#include "game/orderapp/manage/VQPfUIOrderAppPageManageRecipeItemList.h"

namespace cafe {

void VQPfUIOrderAppPageManageRecipeItemList::Awake() {
    eng::Ref<VQPfUIOrderAppPageManageRecipeItemList> self(this);
    for (const auto& ref : _itemList) {
        VQPfUIOrderAppPageManageRecipeItem* card = ref.Get();
        if (!card) return;
        card->OnButtonAcquireRecipe = [self, ref](VQPfUIOrderAppPageManageRecipeItem*) {
            if (auto* row = self.Get()) row->OnButtonAcquireRecipe(ref.Get());
        };
    }
}

}  // namespace cafe
