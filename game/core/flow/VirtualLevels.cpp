/*
 * Maps an open-ended run of virtual levels onto a finite set of numbered level templates, with a
 * bonus level at the end of each period if enabled. Progress lives in two archives: the order of
 * real levels, and the status with the position in that order and the last clears. Initialize
 * counts the templates, loads both archives and rebuilds an order that no longer fits. After a
 * win, NotifyCurrentLevelCleared has to come before MoveToNextVirtualLevel, which decides from the
 * clear count that the former updates.
 */
#include "game/core/flow/VirtualLevels.h"

#include "engine/core/Templates.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/core/util/UtilShuffler.h"

namespace cafe {

void VirtualLevels::ArchiveVirtualLevelOrder::_OnClear() {
    totalUsedRealLevelCount = 0;
    realLevelIndexOrder.clear();
}

bool VirtualLevels::ArchiveVirtualLevelOrder::_OnLoad(eng::BinaryReader& reader) {
    // The reads follow the order of the writes in _OnSave, so a field added to one must be added
    // to the other at the same place.
    if (!ReadHeader(reader, kSignature, kVersion)) return false;
    if (!reader.ReadInt32(totalUsedRealLevelCount)) return false;
    return reader.ReadItems(4, [&](eng::BinaryReader& r) {
        int32_t v = 0;
        if (!r.ReadInt32(v)) return false;
        realLevelIndexOrder.push_back(v);
        return true;
    });
}

bool VirtualLevels::ArchiveVirtualLevelOrder::_OnSave(eng::BinaryWriter& writer) {
    WriteHeader(writer, kSignature, kVersion);
    writer.WriteInt32(totalUsedRealLevelCount);
    writer.WriteInt32(int32_t(realLevelIndexOrder.size()));
    for (int32_t v : realLevelIndexOrder)
        writer.WriteInt32(v);
    return true;
}

void VirtualLevels::ArchiveVirtualLevelStatus::_OnClear() {
    // -1 stands for nothing cleared yet, so the +1 steps in Initialize start at index 0.
    lastClearedRealLevelIndex = -1;
    lastClearedVirtualLevelIndex = -1;
    currentIndexInLevelOrder = 0;
    lastClearedBonusRealLevelIndex = -1;
    levelClearCountAfterLastBonusLevel = 0;
}

bool VirtualLevels::ArchiveVirtualLevelStatus::_OnLoad(eng::BinaryReader& reader) {
    if (!ReadHeader(reader, kSignature, kVersion)) return false;
    // The chain stops at the first field that cannot be read, and the load then reports failure.
    return reader.ReadInt32(lastClearedRealLevelIndex) && reader.ReadInt32(lastClearedVirtualLevelIndex) &&
           reader.ReadInt32(currentIndexInLevelOrder) && reader.ReadInt32(lastClearedBonusRealLevelIndex) &&
           reader.ReadInt32(levelClearCountAfterLastBonusLevel) && reader.ReadInt32(reserved1) &&
           reader.ReadInt32(reserved2) && reader.ReadInt32(reserved3);
}

bool VirtualLevels::ArchiveVirtualLevelStatus::_OnSave(eng::BinaryWriter& writer) {
    WriteHeader(writer, kSignature, kVersion);
    writer.WriteInt32(lastClearedRealLevelIndex);
    writer.WriteInt32(lastClearedVirtualLevelIndex);
    writer.WriteInt32(currentIndexInLevelOrder);
    writer.WriteInt32(lastClearedBonusRealLevelIndex);
    writer.WriteInt32(levelClearCountAfterLastBonusLevel);
    writer.WriteInt32(reserved1);
    writer.WriteInt32(reserved2);
    writer.WriteInt32(reserved3);
    return true;
}

bool VirtualLevels::_IsLevelExistInFolder(const std::string& path) {
    return eng::Templates::Exists(path);
}

// Finds the highest number by binary search, which needs templates numbered from 1 without gaps; a
// gap could hide the levels above it. It takes about fourteen probes instead of thousands. With
// five levels the search closes on lo 5 and hi 6 and returns 5; an empty folder ends at 1 and 2
// and returns 0. Numbers above 10000 are not looked for.
int VirtualLevels::_CalculateMaxLevelInFolder(const std::string& folder, const std::string& prefix,
                                              bool (*exists)(const std::string& path)) {
    auto has = [&](int n) { return exists(folder + "/" + prefix + std::to_string(n)); };
    if (has(10000)) return 10000;
    int lo = 1, hi = 10000;
    // Throughout the loop hi is a number known to be missing, and lo is either known to exist or
    // still the untested 1.
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        if (has(mid))
            lo = mid;
        else
            hi = mid;
    }
    if (has(hi)) return hi;
    if (has(lo)) return lo;
    return 0;
}

// The factor falls as the total grows, so the result can drop at a boundary: 100 levels give 500,
// 101 give 404.
int VirtualLevels::ShuffleCountFor(int total) {
    if (total <= 100) return 5 * total;
    if (total <= 300) return 4 * total;
    if (total <= 600) return 3 * total;
    if (total <= 1000) return 2 * total;
    return total;
}

void VirtualLevels::Initialize() {
    // Clearing first means damaged files behave as new; before a load there is no path to write.
    _archiveVirtualLevelOrder.Cleanup();
    _archiveVirtualLevelOrder.Save();
    int total = _CalculateMaxLevelInFolder(_fileNameInfo.LevelFolderName, _fileNameInfo.LevelFileNamePrefix,
                                           &_IsLevelExistInFolder);
    _totalBonusLevelCount = _CalculateMaxLevelInFolder(
        _fileNameInfo.LevelBonusFolderName, _fileNameInfo.LevelFileNamePrefix, &_IsLevelExistInFolder);
    // A damaged status file is written again, so the next start does not fail on it anew.
    if (!_archiveVirtualLevelStatus.Load(AfxGlobal::GetArchivePathForSavingFile(_fileNameInfo.ArchiveNameStatus)) &&
        _archiveVirtualLevelStatus.LastLoad() != FileArchiveBase::LoadOutcome::Missing) {
        _archiveVirtualLevelStatus.Save();
    }
    _archiveVirtualLevelOrder.Load(AfxGlobal::GetArchivePathForSavingFile(_fileNameInfo.ArchiveNameOrder));
    auto& st = _archiveVirtualLevelStatus;
    if (_UseBonusLevel) {
        // With a period of 5, four normal clears since the last bonus make the next level a bonus
        // one.
        _currentPlayingLevelType = st.levelClearCountAfterLastBonusLevel >= BONUS_LEVEL_PERIOD - 1
                                       ? LevelType::LevelBonus
                                       : LevelType::LevelNormal;
    } else {
        _currentPlayingLevelType = LevelType::LevelNormal;
    }
    _currentBonusRealLevelIndex = st.lastClearedBonusRealLevelIndex + 1;
    // Bonus levels repeat from the first: with three of them, clearing index 2 gives 3, which
    // wraps to 0.
    if (_currentBonusRealLevelIndex >= _totalBonusLevelCount) _currentBonusRealLevelIndex = 0;
    currentPlayingVirtualLevelIndex = st.lastClearedVirtualLevelIndex + 1;
    if (IsDebugTestLevel) {
        _archiveVirtualLevelStatus.Cleanup();
        // The emptied order forces the rebuild below, which starts at the test index as long as
        // that is below total.
        _archiveVirtualLevelOrder.Cleanup();
        _currentPlayingLevelType = _testPlayingLevelType;
        _currentBonusRealLevelIndex = _testBonusRealLevelIndex;
        st.lastClearedRealLevelIndex = _testRealLevelIndex - 1;
        st.lastClearedVirtualLevelIndex = _testRealLevelIndex - 1;
    }
    const auto& order = _archiveVirtualLevelOrder.realLevelIndexOrder;
    // Rebuilds when there is no order, when the position lies past its end, or when the level
    // count changed while uncleared levels remain. With an order built for 50 levels, 60 now
    // present and index 20 cleared last, the new order runs from 21 to 59. Once everything is
    // cleared, the existing order is kept.
    if (order.empty() || st.currentIndexInLevelOrder >= int(order.size()) ||
        (st.lastClearedRealLevelIndex + 1 < total &&
         total != _archiveVirtualLevelOrder.totalUsedRealLevelCount)) {
        _RebuildRealLevelIndexOrder(total);
    }
}

// While uncleared levels remain, the order lists them in sequence: last cleared 6 of 10 gives 7,
// 8, 9. Afterwards levels are reused, leaving out the first
// _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING and shuffling if enabled. If that count reaches total,
// the order stays empty and GetCurrentRealLevelIndex returns -1.
void VirtualLevels::_RebuildRealLevelIndexOrder(int total) {
    auto& order = _archiveVirtualLevelOrder.realLevelIndexOrder;
    order.clear();
    auto& st = _archiveVirtualLevelStatus;
    if (st.lastClearedRealLevelIndex < total - 1) {
        for (int i = st.lastClearedRealLevelIndex + 1; i <= total - 1; ++i)
            order.push_back(i);
    } else {
        for (int i = _EXCLUDING_LEVEL_COUNT_WHEN_LEVEL_REUSING; i <= total - 1; ++i)
            order.push_back(i);
        if (_shuffleLevels) UtilShuffler::ShuffleList(order, ShuffleCountFor(total));
    }
    // Kept so that Initialize can notice a changed level count and _AdvanceInOrder can rebuild
    // without searching the folder again.
    _archiveVirtualLevelOrder.totalUsedRealLevelCount = total;
    st.currentIndexInLevelOrder = 0;
    _archiveVirtualLevelOrder.Save();
    _archiveVirtualLevelStatus.Save();
}

void VirtualLevels::_AdvanceInOrder() {
    int next = _archiveVirtualLevelStatus.currentIndexInLevelOrder + 1;
    if (next >= 0 && next < int(_archiveVirtualLevelOrder.realLevelIndexOrder.size())) {
        _archiveVirtualLevelStatus.currentIndexInLevelOrder = next;
        _archiveVirtualLevelStatus.Save();
    } else {
        // Reached at the end of the order. For 7, 8, 9 of 10 levels, with 9 already recorded as
        // cleared, the rebuild switches to reused levels.
        _RebuildRealLevelIndexOrder(_archiveVirtualLevelOrder.totalUsedRealLevelCount);
    }
}

int VirtualLevels::GetCurrentRealLevelIndex() const {
    int i = _archiveVirtualLevelStatus.currentIndexInLevelOrder;
    const auto& order = _archiveVirtualLevelOrder.realLevelIndexOrder;
    // Callers treat -1 as no level: the path comes back empty and a clear is not recorded.
    if (i < 0 || i >= int(order.size())) return -1;
    return order[size_t(i)];
}

std::string VirtualLevels::GetPathOfCurrentPlayingLevel() const {
    if (_currentPlayingLevelType == LevelType::LevelBonus) {
        // Indices count from 0 and template names from 1, so index 0 loads number 1.
        return _fileNameInfo.LevelBonusFolderName + "/" + _fileNameInfo.LevelFileNamePrefix +
               std::to_string(_currentBonusRealLevelIndex + 1);
    }
    if (_currentPlayingLevelType == LevelType::None) return {};
    int r = GetCurrentRealLevelIndex();
    if (r < 0) return {};
    return _fileNameInfo.LevelFolderName + "/" + _fileNameInfo.LevelFileNamePrefix + std::to_string(r + 1);
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfNormal() const {
    int v = currentPlayingVirtualLevelIndex;
    if (BONUS_LEVEL_PERIOD <= 0 || !_UseBonusLevel) return v;
    // Subtracts the bonus slots up to v. With a period of 5, index 3 stays 3 and index 5, the
    // first level after the bonus at 4, becomes 4.
    return v - (v + 1) / BONUS_LEVEL_PERIOD;
}

int VirtualLevels::GetCurrentVirtualLevelIndexOfBonus() const {
    int v = currentPlayingVirtualLevelIndex;
    if (BONUS_LEVEL_PERIOD <= 0 || !_UseBonusLevel) return v;
    // Counts the bonus slots up to and including v: with a period of 5, indices 4 to 8 give 1 and
    // 9 gives 2.
    return (v + 1) / BONUS_LEVEL_PERIOD;
}

void VirtualLevels::NotifyCurrentLevelCleared() {
    auto& st = _archiveVirtualLevelStatus;
    if (_currentPlayingLevelType == LevelType::LevelBonus) {
        st.lastClearedBonusRealLevelIndex = _currentBonusRealLevelIndex;
        st.levelClearCountAfterLastBonusLevel = 0;
        st.Save();
    } else if (_currentPlayingLevelType == LevelType::LevelNormal) {
        int r = GetCurrentRealLevelIndex();
        if (r < 0) return;
        // The maximum keeps a reused level from lowering the record: with 49 cleared, winning
        // level 12 again leaves 49. A lower value would send the next rebuild back to levels
        // already played in sequence.
        st.lastClearedRealLevelIndex = std::max(r, st.lastClearedRealLevelIndex);
        st.lastClearedVirtualLevelIndex = currentPlayingVirtualLevelIndex;
        st.levelClearCountAfterLastBonusLevel += 1;
        st.Save();
    }
}

void VirtualLevels::MoveToNextVirtualLevel() {
    auto& st = _archiveVirtualLevelStatus;
    if (_currentPlayingLevelType == LevelType::LevelNormal && _UseBonusLevel) {
        if (st.levelClearCountAfterLastBonusLevel < BONUS_LEVEL_PERIOD - 1) {
            _AdvanceInOrder();
        } else {
            // The position in the order is left on the normal level just cleared; the advance
            // happens when the bonus level is over. The type itself is not saved, since Initialize
            // derives it from the clear count.
            _currentPlayingLevelType = LevelType::LevelBonus;
            _currentBonusRealLevelIndex = st.lastClearedBonusRealLevelIndex + 1;
            if (_currentBonusRealLevelIndex >= _totalBonusLevelCount) _currentBonusRealLevelIndex = 0;
        }
        currentPlayingVirtualLevelIndex += 1;
        return;
    }
    // Reached after a bonus level, or when bonus levels are off; the next level is then a normal
    // one.
    _AdvanceInOrder();
    _currentPlayingLevelType = LevelType::LevelNormal;
    currentPlayingVirtualLevelIndex += 1;
}

// Empties only the order. The status keeps the last clears, so the next Initialize builds a new
// order from them.
void VirtualLevels::Cleanup() {
    _archiveVirtualLevelOrder.Cleanup();
    _archiveVirtualLevelOrder.Save();
}

// Empties both archives, so progress starts over. The current level type and virtual index held in
// memory stay as they are until Initialize sets them again.
void VirtualLevels::CleanupForEaseUserData() {
    _archiveVirtualLevelOrder.Cleanup();
    _archiveVirtualLevelOrder.Save();
    _archiveVirtualLevelStatus.Cleanup();
    _archiveVirtualLevelStatus.Save();
}

}  // namespace cafe
