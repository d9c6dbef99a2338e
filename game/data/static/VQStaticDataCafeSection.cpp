/*
 * Answers questions about section levels from two caches derived from the rows: a map from level
 * to row and a sorted list of levels. Both are built together on the first lookup after SetRows,
 * and the getters reach them through _VerifyCafeSection, directly or by way of _Find.
 */
#include "game/data/static/VQStaticDataCafeSection.h"

#include <algorithm>

namespace cafe {

void VQStaticDataCafeSection::SetRows(std::vector<std::optional<Row>> rows) {
    _cafeSections = std::move(rows);
    _cafeSectionsMapCache.reset();
    // The list is emptied in place, so a reference handed out earlier by GetAllCafeSections reads
    // as empty until the next lookup refills it.
    _cafeSectionsListCache.clear();
}

void VQStaticDataCafeSection::_VerifyCafeSection() const {
    // The map doubles as the built flag for both caches. An empty table still gets an empty map,
    // so it is not scanned again.
    if (_cafeSectionsMapCache) return;
    _cafeSectionsMapCache.emplace();
    _cafeSectionsListCache.clear();
    for (const auto& row : _cafeSections) {
        if (!row) continue;
        (*_cafeSectionsMapCache)[row->SectionLevel] = *row;
        // The list takes a level per row while the map keeps the last row of each level: rows 2,
        // 1, 2 give the list 1, 2, 2 but a count of 2.
        _cafeSectionsListCache.push_back(row->SectionLevel);
    }
    // GetLastCafeSection takes the last element as the highest level, so it depends on this sort.
    if (_cafeSectionsListCache.size() >= 2)
        std::sort(_cafeSectionsListCache.begin(), _cafeSectionsListCache.end());
}

const VQStaticDataCafeSection::Row* VQStaticDataCafeSection::_Find(int sectionLevel) const {
    _VerifyCafeSection();
    auto it = _cafeSectionsMapCache->find(sectionLevel);
    return it == _cafeSectionsMapCache->end() ? nullptr : &it->second;
}

int VQStaticDataCafeSection::GetUnlockCafeLevelFor(int sectionLevel) const {
    const Row* row = _Find(sectionLevel);
    return row ? row->UnlockCafeLevel : 0;
}

float VQStaticDataCafeSection::GetUnlockPrice(int sectionLevel) const {
    const Row* row = _Find(sectionLevel);
    // The fallback is a high price, unlike the zeros of the other getters, so a missing level does
    // not look free.
    return row ? row->PurchasePrice : 99999.f;
}

std::string VQStaticDataCafeSection::GetSectionIcon(int sectionLevel) const {
    const Row* row = _Find(sectionLevel);
    return row ? row->SectionIcon : std::string();
}

VQInteractableType::VQType VQStaticDataCafeSection::GetUnlockCashierDeskOf(int sectionLevel) const {
    const Row* row = _Find(sectionLevel);
    return row ? row->UnlockCashierDesk : VQInteractableType::VQType::None;
}

int VQStaticDataCafeSection::GetNewIndoorTrashCount(int sectionLevel) const {
    const Row* row = _Find(sectionLevel);
    return row ? row->NewIndoorTrashCanCount : 0;
}

bool VQStaticDataCafeSection::IsSectionExist(int sectionLevel) const {
    return _Find(sectionLevel) != nullptr;
}

int VQStaticDataCafeSection::GetCount() const {
    _VerifyCafeSection();
    return static_cast<int>(_cafeSectionsMapCache->size());
}

const std::vector<int>& VQStaticDataCafeSection::GetAllCafeSections() const {
    _VerifyCafeSection();
    return _cafeSectionsListCache;
}

int VQStaticDataCafeSection::GetLastCafeSection() const {
    // Going through the getter makes sure the list is built and sorted before its end is read.
    const auto& levels = GetAllCafeSections();
    return levels.empty() ? 0 : levels.back();
}

}  // namespace cafe
