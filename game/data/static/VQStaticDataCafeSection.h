#pragma once
// The expansion levels of the cafe: the desk and trash cans each brings, its unlock level and price.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQStaticDataCafeSection : public VQStaticDataBase {
public:
    struct _VQCafeSectionInfo {
        int SectionLevel = 1;
        std::string SectionIcon;
        VQInteractableType::VQType UnlockCashierDesk = VQInteractableType::VQType::None;
        int NewIndoorTrashCanCount = 0;
        int UnlockCafeLevel = 1;
        float PurchasePrice = 1.f;
    };
    using Row = _VQCafeSectionInfo;

    void SetRows(std::vector<std::optional<Row>> rows);
    const std::vector<std::optional<Row>>& Rows() const { return _cafeSections; }

    int GetUnlockCafeLevelFor(int sectionLevel) const;
    // 99999 for a level without a row.
    float GetUnlockPrice(int sectionLevel) const;
    std::string GetSectionIcon(int sectionLevel) const;
    VQInteractableType::VQType GetUnlockCashierDeskOf(int sectionLevel) const;
    int GetNewIndoorTrashCount(int sectionLevel) const;
    bool IsSectionExist(int sectionLevel) const;
    // Distinct levels.
    int GetCount() const;
    // Ascending; a level given by two rows stands twice. Shared; callers only read it.
    const std::vector<int>& GetAllCafeSections() const;
    // 0 for an empty table.
    int GetLastCafeSection() const;

private:
    void _VerifyCafeSection() const;
    const Row* _Find(int sectionLevel) const;

    std::vector<std::optional<Row>> _cafeSections;
    mutable std::optional<std::map<int, Row>> _cafeSectionsMapCache;
    mutable std::vector<int> _cafeSectionsListCache;
};

}  // namespace cafe
