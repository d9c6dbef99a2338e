/*
 * Holds two optional-row tables, one of skins and one of skin events, and gives keyed access to
 * both. Rows go in through SetRows; lookups build the maps on first use or earlier through
 * InitializeData. Returned pointers refer to entries in those maps, so they last only until the
 * next SetRows.
 */
#pragma once
// Buyable skins, and the special skin events that a cafe level opens.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQStaticDataSkin : public VQStaticDataBase {
public:
    using VQSkinType = DescriptorElement::VQSkinType;

    struct VQStaticDataSpecialEventSkinItem {
        VQSkinType MainSkinType = VQSkinType::None;
        int CafeLevelToOpen = 6;
        // Checkouts the event asks for.
        int AcquireCondition = 30;
        // The default of 604800 seconds is 7 days of 86400 seconds.
        int EventDurationInSeconds = 604800;
    };
    struct VQStaticDataSkinItem {
        VQSkinType SkinType = VQSkinType::None;
        std::string SkinTypeIcon;
        float SkinPurchasingPrice = 250.f;
        int UnlockCafeLevel = 0;
        // Rewarded ads that acquire it.
        int AcquireByRVCount = 0;
    };

    // Takes both lists by value and replaces both tables at once, so a caller changing one has to
    // pass the other again.
    void SetRows(std::vector<std::optional<VQStaticDataSpecialEventSkinItem>> specialEventSkins,
                 std::vector<std::optional<VQStaticDataSkinItem>> skinItems);
    const std::vector<std::optional<VQStaticDataSpecialEventSkinItem>>& SpecialEventSkins() const {
        return _specialEventSkins;
    }
    const std::vector<std::optional<VQStaticDataSkinItem>>& SkinItems() const { return _skinItems; }

    void InitializeData() override { _VerifyCache(); }

    // Null when no row has this skin.
    const VQStaticDataSkinItem* SkinDataOf(VQSkinType skin) const;
    const VQStaticDataSpecialEventSkinItem* SpecialEventSkinOf(VQSkinType skin) const;
    // Skins whose events open at or below the level, by ascending opening level; empty when none.
    std::vector<VQSkinType> SpecialEventSkinToOpen(int cafeLevel) const;
    bool IsSkinUsedBySpecialEvent(VQSkinType skin) const;

private:
    // Const because lookups call it; it writes only the mutable members below, so a first lookup
    // is not a pure read when threads share the object.
    void _VerifyCache() const;

    std::vector<std::optional<VQStaticDataSpecialEventSkinItem>> _specialEventSkins;
    std::vector<std::optional<VQStaticDataSkinItem>> _skinItems;
    // Tells a built but empty cache from one not built yet.
    mutable bool _cacheBuilt = false;
    mutable std::unordered_map<VQSkinType, VQStaticDataSpecialEventSkinItem> _specialEventSkinsCache;
    // Keyed by opening level, so one level opens at most one event skin.
    mutable std::map<int, VQSkinType> _specialEventSkinToOpenCache;
    mutable std::unordered_map<VQSkinType, VQStaticDataSkinItem> _skinItemsCache;
};

}  // namespace cafe
