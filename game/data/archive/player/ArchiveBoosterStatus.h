/*
 * Tracks special items by unlock and by count, with the two maps answering independently. Queries
 * never add entries: an absent item reads as locked or as 0. Callers change the record in memory
 * and have to trigger a save themselves.
 */
#pragma once
// Special items of the level-game template. Its reserved values are floats.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class ArchiveBoosterStatus : public FileArchiveBase {
public:
    using VQSpecialItemType = DescriptorElement::VQSpecialItemType;
    static constexpr int32_t kSignature = 1117958597;

    void UnlockSpecialItem(VQSpecialItemType itemType) { _specialItemUnlocked.Set(itemType, true); }
    // Presence of the key is the unlock; the stored bool is not looked at, so an entry holding
    // false would also count as unlocked.
    bool IsSpecialItemUnlocked(VQSpecialItemType itemType) const {
        return _specialItemUnlocked.Contains(itemType);
    }
    int GetSpecialItemCount(VQSpecialItemType itemType) const { return _specialItemCount.GetOr(itemType, 0); }
    int AddSpecialItemCount(VQSpecialItemType itemType, int addCount);
    void SetSpecialItemCount(VQSpecialItemType itemType, int count);
    bool UseUpSpecalItemCount(VQSpecialItemType itemType);

    // Public and saved with the record; None means no item is pending, which is also the state
    // after a clear.
    VQSpecialItemType PendingShowUnlockSpecialItem = VQSpecialItemType::None;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<VQSpecialItemType, bool> _specialItemUnlocked;
    eng::OrderedMap<VQSpecialItemType, int32_t> _specialItemCount;
};

}  // namespace cafe
