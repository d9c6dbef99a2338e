/*
 * Records progress per level: the highest wave cleared and three reward flags, next to the
 * unlocked and last active level indices. Setters touch memory only. Load and save share one field
 * order, with the reward entries written by hand as a count followed by fixed-size items.
 */
#include "game/data/archive/player/ArchiveLevelClearStatus.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

// Keeps the highest wave per level: with 3 stored, 2 is ignored and 5 replaces it. A level without
// an entry takes whatever wave is given.
void ArchiveLevelClearStatus::SetWaveCleared(int levelIndex, int waveIndex) {
    const int32_t* cur = _clearedWave.Find(levelIndex);
    if (!cur || *cur < waveIndex) _clearedWave.Set(levelIndex, waveIndex);
}

// Edits a copy of the level's flags, starting from defaults when there is none, and writes it
// back, so the other two rewards keep their state. An order outside 0 to 2 changes no flag but
// still stores an entry.
void ArchiveLevelClearStatus::SetWaveRewardStatus(int levelIndex, int rewardOrder, bool isReward) {
    VQLevelWaveRewardStatus s = _waveRewardStatus.GetOr(levelIndex, VQLevelWaveRewardStatus{});
    if (rewardOrder == 0) s.IsReward1 = isReward;
    if (rewardOrder == 1) s.IsReward2 = isReward;
    if (rewardOrder == 2) s.IsReward3 = isReward;
    _waveRewardStatus.Set(levelIndex, s);
}

// An unknown level or an order outside 0 to 2 reads as not rewarded.
bool ArchiveLevelClearStatus::GetWaveRewardStatus(int levelIndex, int rewardOrder) const {
    const VQLevelWaveRewardStatus* s = _waveRewardStatus.Find(levelIndex);
    if (!s) return false;
    switch (rewardOrder) {
        case 0:
            return s->IsReward1;
        case 1:
            return s->IsReward2;
        case 2:
            return s->IsReward3;
        default:
            return false;
    }
}

void ArchiveLevelClearStatus::_OnClear() {
    _clearedWave.Clear();
    _waveRewardStatus.Clear();
    _unlockedLevelIndex = 0;
    LastActiveRealLevelIndex = 0;
}

bool ArchiveLevelClearStatus::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!r.ReadInt32(_unlockedLevelIndex) || !r.ReadInt32(LastActiveRealLevelIndex)) return false;
    if (!ArchiveCodec::GetMap(r, _clearedWave)) return false;
    // One item is 10 bytes: 4 for the level and one for each of the six flags. Adding a flag
    // changes this size as well as both field lists.
    return r.ReadItems(4 + 6, [&](eng::BinaryReader& in) {
        int32_t level = 0;
        VQLevelWaveRewardStatus s;
        if (!in.ReadInt32(level) || !in.ReadBool(s.IsReward1) || !in.ReadBool(s.IsReward2) ||
            !in.ReadBool(s.IsReward3) || !in.ReadBool(s.Reserved1) || !in.ReadBool(s.Reserved2) ||
            !in.ReadBool(s.Reserved3)) {
            return false;
        }
        // Reached only after the whole item was read, so a truncated item leaves no half-filled
        // entry.
        _waveRewardStatus.Set(level, s);
        return true;
    });
}

bool ArchiveLevelClearStatus::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(_unlockedLevelIndex);
    w.WriteInt32(LastActiveRealLevelIndex);
    ArchiveCodec::PutMap(w, _clearedWave);
    // The count has to come before the items, because load reads them as a counted list.
    w.WriteInt32(int32_t(_waveRewardStatus.Count()));
    for (const auto& [level, s] : _waveRewardStatus) {
        w.WriteInt32(level);
        for (bool b : {s.IsReward1, s.IsReward2, s.IsReward3, s.Reserved1, s.Reserved2, s.Reserved3})
            w.WriteBool(b);
    }
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
