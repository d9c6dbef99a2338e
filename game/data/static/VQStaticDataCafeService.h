/*
 * Keeps the rows as they were given and derives a map by service type from them when a getter
 * first needs it.
 */
#pragma once
// The services the cafe opens (drive-through, delivery): cost and unlock conditions.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQStaticDataCafeService : public VQStaticDataBase {
public:
    struct _VQCafeServiceInfo {
        DescriptorElement::VQCafeServiceType CafeServiceType =
            DescriptorElement::VQCafeServiceType::DriveThru;
        float OpeningCost = 2000.f;
        int UnlockCafeLevel = 1;
        int UnlockCafeSection = 0;
        std::string CafeServiceIcon;
    };
    using Row = _VQCafeServiceInfo;

    void SetRows(std::vector<std::optional<Row>> rows);
    // The raw list in its given order, with empty entries and repeated types still in it; the
    // getters see only the last row of each type.
    const std::vector<std::optional<Row>>& Rows() const { return _cafeServices; }

    float GetOpeningCost(DescriptorElement::VQCafeServiceType serviceType) const;
    int GetUnlockLevelOf(DescriptorElement::VQCafeServiceType serviceType) const;
    int GetUnlockCafeSectionOf(DescriptorElement::VQCafeServiceType serviceType) const;
    std::string GetServiceIcon(DescriptorElement::VQCafeServiceType serviceType) const;

private:
    // Null for a type without a row. The pointer leads into the cache, so it must not be kept
    // across SetRows.
    const Row* _Find(DescriptorElement::VQCafeServiceType serviceType) const;

    std::vector<std::optional<Row>> _cafeServices;
    // Unset means not built yet. It is mutable because the const getters fill it on first use.
    mutable std::optional<std::map<DescriptorElement::VQCafeServiceType, Row>> _cafeServiceInfoCache;
};

}  // namespace cafe
