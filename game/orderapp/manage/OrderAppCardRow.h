#pragma once
// What the management rows share: an array of cards side by side, reached by column.
#include <vector>

#include "engine/core/Component.h"

namespace cafe {

template <class TCard, class TKey>
class OrderAppCardRow : public eng::Component {
public:
    int GetItemCount() const { return int(_itemList.size()); }
    // Null outside 0..count-1.
    TCard* GetItemAt(int index) const {
        if (index < 0 || index >= int(_itemList.size())) return nullptr;
        return _itemList[size_t(index)].Get();
    }
    bool ShowItemAt(int index, bool show) {
        TCard* card = GetItemAt(index);
        if (card) card->ShowItem(show);
        return card != nullptr;
    }
    bool SetItemTypeAt(int index, TKey key) {
        TCard* card = GetItemAt(index);
        if (card) card->SetItemType(key);
        return card != nullptr;
    }

    // Shows the keys of list row `rowIndex` (count cards to a row) and hides the slots past the end.
    void FillRow(int rowIndex, const std::vector<TKey>& keys) {
        const int count = GetItemCount();
        for (int c = 0; c < count; ++c) {
            const size_t at = size_t(rowIndex) * size_t(count) + size_t(c);
            const bool used = at < keys.size();
            ShowItemAt(c, used);
            if (used) SetItemTypeAt(c, keys[at]);
        }
    }

protected:
    std::vector<eng::Ref<TCard>> _itemList;
};

}  // namespace cafe
