/*
 * Stores which special items are unlocked and how many of each are held, as two separate maps, so
 * an item can have a count without being unlocked. Count changes happen in memory and nothing here
 * calls Save. Load and save walk the maps and the pending item in the same order.
 */
#include "game/data/archive/player/ArchiveBoosterStatus.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

int ArchiveBoosterStatus::AddSpecialItemCount(VQSpecialItemType itemType, int addCount) {
    if (itemType == VQSpecialItemType::None) return 0;
    return _specialItemCount.Set(itemType, GetSpecialItemCount(itemType) + addCount);
}

void ArchiveBoosterStatus::SetSpecialItemCount(VQSpecialItemType itemType, int count) {
    if (itemType != VQSpecialItemType::None) _specialItemCount.Set(itemType, count);
}

// Takes one item. An absent entry or a count of 0 or less is refused and left unchanged.
bool ArchiveBoosterStatus::UseUpSpecalItemCount(VQSpecialItemType itemType) {
    // Find gives a pointer into the map, so the decrement below changes the stored count directly.
    int32_t* count = _specialItemCount.Find(itemType);
    if (!count || *count <= 0) return false;
    --*count;
    return true;
}

void ArchiveBoosterStatus::_OnClear() {
    _specialItemUnlocked.Clear();
    _specialItemCount.Clear();
    PendingShowUnlockSpecialItem = VQSpecialItemType::None;
}

bool ArchiveBoosterStatus::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return ArchiveCodec::GetMap(r, _specialItemUnlocked) && ArchiveCodec::GetMap(r, _specialItemCount) &&
           r.ReadEnum(PendingShowUnlockSpecialItem);
}

bool ArchiveBoosterStatus::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _specialItemUnlocked);
    ArchiveCodec::PutMap(w, _specialItemCount);
    w.WriteEnum(PendingShowUnlockSpecialItem);
    // Load stops before these five floats.
    for (int i = 0; i < 5; ++i)
        w.WriteFloat(0);
    return true;
}

}  // namespace cafe
