#pragma once
// The tip box's unlock level and the most each cashier desk's tip box holds.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQStaticDataTipBoxInfo : public VQStaticDataBase {
public:
    using VQType = VQInteractableType::VQType;

    struct VQStaticDataTipBoxInfoData {
        VQType CashierDeskType = VQType::CashierDesk_FrontDesk1;
        float MaxAmount = 100.f;
    };
    using Row = VQStaticDataTipBoxInfoData;

    std::string TipBoxIcon;
    int TipBoxUnlockCafeLevel = 3;

    void SetGlobalMaxTipBoxAmount(float amount) { _globalMaxTipBoxAmount = amount; }
    float GlobalMaxTipBoxAmount() const { return _globalMaxTipBoxAmount; }
    void SetRows(std::vector<std::optional<Row>> rows);
    const std::vector<std::optional<Row>>& Rows() const { return _tipBoxData; }

    // First row of a desk wins; the scan stops at the first empty row.
    void InitializeData() override;
    // The global maximum for a desk without a row.
    float MaxTipBoxAmountOf(VQType cashierDeskType) const;

private:
    float _globalMaxTipBoxAmount = 100.f;
    std::vector<std::optional<Row>> _tipBoxData;
    std::optional<std::unordered_map<VQType, Row>> _tipBoxDataCache;
};

}  // namespace cafe
