/*
 * Reads and writes three dates in a fixed order behind the header, so a change to one of _OnLoad
 * and _OnSave needs the same change in the other.
 */
#include "game/data/archive/player/ArchiveRVStatus.h"

namespace cafe {

ArchiveRVStatus::ArchiveRVStatus()
    : NextRewardGoldInShop(eng::Clock::UtcNow()), NextRewardCoinInShop(eng::Clock::UtcNow()) {}

// Moves the stored date to now when the UTC calendar day differs, not after 24 hours: 23:59 to
// 00:01 counts as a new day, while later calls on the same day keep the first time.
void ArchiveRVStatus::_RecalculateDatePerDay() {
    const eng::DateTime now = eng::Clock::UtcNow();
    if (now.Year() != _resetDateForDay.Year() || now.Month() != _resetDateForDay.Month() ||
        now.Day() != _resetDateForDay.Day()) {
        _resetDateForDay = now;
    }
}

void ArchiveRVStatus::_OnClear() {
    NextRewardGoldInShop = eng::Clock::UtcNow();
    NextRewardCoinInShop = eng::Clock::UtcNow();
}

bool ArchiveRVStatus::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadDateTime(NextRewardGoldInShop) && r.ReadDateTime(NextRewardCoinInShop) &&
           r.ReadDateTime(_resetDateForDay);
}

bool ArchiveRVStatus::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteDateTime(NextRewardGoldInShop);
    w.WriteDateTime(NextRewardCoinInShop);
    w.WriteDateTime(_resetDateForDay);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
