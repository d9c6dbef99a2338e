/*
 * Looks up each desk's tip limit in a map that InitializeData builds and SetRows drops.
 */
#include "game/data/static/VQStaticDataTipBoxInfo.h"

namespace cafe {

void VQStaticDataTipBoxInfo::SetRows(std::vector<std::optional<Row>> rows) {
    _tipBoxData = std::move(rows);
    _tipBoxDataCache.reset();
}

void VQStaticDataTipBoxInfo::InitializeData() {
    if (_tipBoxDataCache) return;
    _tipBoxDataCache.emplace();
    for (const auto& row : _tipBoxData) {
        if (!row) break;
        _tipBoxDataCache->try_emplace(row->CashierDeskType, *row);
    }
}

float VQStaticDataTipBoxInfo::MaxTipBoxAmountOf(VQType cashierDeskType) const {
    // Before InitializeData, or after new rows without it, every desk gets the global maximum
    // instead of its own.
    if (_tipBoxDataCache) {
        auto it = _tipBoxDataCache->find(cashierDeskType);
        if (it != _tipBoxDataCache->end()) return it->second.MaxAmount;
    }
    return _globalMaxTipBoxAmount;
}

}  // namespace cafe
