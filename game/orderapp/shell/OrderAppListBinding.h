#pragma once
// Binds a page's row provider to its recycling list once; the provider reaches the page through
// a weak handle, so a list that outlives its page asks nobody.
#include "engine/core/Object.h"
#include "engine/ui/RecyclingListView.h"

namespace cafe {

struct OrderAppListBinding {
    template <class TPage>
    static void Initialize(eng::RecyclingListView& list, int rowCount, TPage* page,
                           eng::GameObject* (TPage::*provide)(eng::RecyclingListView&, int)) {
        if (list.isInitialized()) return;
        eng::Ref<TPage> self(page);
        list.Initialize(rowCount, [self, provide](eng::RecyclingListView& view, int index) -> eng::GameObject* {
            TPage* p = self.Get();
            return p ? (p->*provide)(view, index) : nullptr;
        });
    }
};

}  // namespace cafe
