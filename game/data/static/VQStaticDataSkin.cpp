/*
 * Serves skin and event lookups from maps copied out of the row lists. SetRows replaces the rows
 * and empties the maps, and the next lookup fills them again through _VerifyCache. In each map the
 * first row of a key wins, because try_emplace leaves an existing entry alone.
 */
#include "game/data/static/VQStaticDataSkin.h"

namespace cafe {

void VQStaticDataSkin::SetRows(std::vector<std::optional<VQStaticDataSpecialEventSkinItem>> specialEventSkins,
                               std::vector<std::optional<VQStaticDataSkinItem>> skinItems) {
    _specialEventSkins = std::move(specialEventSkins);
    _skinItems = std::move(skinItems);
    // The flag has to fall together with the maps; left true, lookups would keep finding the
    // emptied maps.
    _cacheBuilt = false;
    _specialEventSkinsCache.clear();
    _specialEventSkinToOpenCache.clear();
    _skinItemsCache.clear();
}

void VQStaticDataSkin::_VerifyCache() const {
    if (_cacheBuilt) return;
    _cacheBuilt = true;
    for (const auto& row : _specialEventSkins) {
        if (!row || row->MainSkinType == VQSkinType::None) continue;
        // A repeated event skin is skipped whole, so its opening level is not claimed either.
        if (!_specialEventSkinsCache.try_emplace(row->MainSkinType, *row).second) continue;
        // A later skin whose opening level is taken keeps its row but opens nothing by level.
        _specialEventSkinToOpenCache.try_emplace(row->CafeLevelToOpen, row->MainSkinType);
    }
    for (const auto& row : _skinItems) {
        if (row) _skinItemsCache.try_emplace(row->SkinType, *row);
    }
}

const VQStaticDataSkin::VQStaticDataSkinItem* VQStaticDataSkin::SkinDataOf(VQSkinType skin) const {
    _VerifyCache();
    auto it = _skinItemsCache.find(skin);
    return it == _skinItemsCache.end() ? nullptr : &it->second;
}

const VQStaticDataSkin::VQStaticDataSpecialEventSkinItem* VQStaticDataSkin::SpecialEventSkinOf(
    VQSkinType skin) const {
    _VerifyCache();
    auto it = _specialEventSkinsCache.find(skin);
    return it == _specialEventSkinsCache.end() ? nullptr : &it->second;
}

std::vector<DescriptorElement::VQSkinType> VQStaticDataSkin::SpecialEventSkinToOpen(int cafeLevel) const {
    _VerifyCache();
    std::vector<VQSkinType> result;
    // The level map is ordered by level, so the pairs come out sorted.
    for (const auto& [level, skin] : _specialEventSkinToOpenCache) {
        // With events at levels 6 and 10, level 8 returns only the first skin and level 5 returns
        // none.
        if (level <= cafeLevel && skin != VQSkinType::None) result.push_back(skin);
    }
    return result;
}

bool VQStaticDataSkin::IsSkinUsedBySpecialEvent(VQSkinType skin) const {
    return SpecialEventSkinOf(skin) != nullptr;
}

}  // namespace cafe
