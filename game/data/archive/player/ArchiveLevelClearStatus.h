/*
 * Models level progress with a single highest unlocked index, so everything at or below it is open
 * and no gaps can exist. Wave and reward data sit in maps keyed by level and do not affect
 * unlocking. With index 4, levels 0 to 4 are open, the unlocked count is 5 and the last cleared
 * level is 3.
 */
#pragma once
// Unlocked levels and cleared waves of the level-game template.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/archive/types/VQLevelWaveRewardStatus.h"

namespace cafe {

class ArchiveLevelClearStatus : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 12569857;

    // Only raises the index; unlocking a lower level changes nothing.
    void UnlockLevel(int levelIndex) {
        if (levelIndex > _unlockedLevelIndex) _unlockedLevelIndex = levelIndex;
    }
    bool IsLevelUnlocked(int levelIndex) const { return _unlockedLevelIndex >= levelIndex; }
    int GetUnlockedLevelCount() const { return _unlockedLevelIndex + 1; }
    // The level below the highest unlocked one counts as cleared; -1 means none is, as when only
    // level 0 is open.
    int GetLastClearedRealLevelIndex() const {
        return _unlockedLevelIndex <= 0 ? -1 : _unlockedLevelIndex - 1;
    }
    void SetWaveCleared(int levelIndex, int waveIndex);
    // Gives -1 for no cleared wave, since 0 is a valid wave index.
    int GetClearedWaveIndex(int levelIndex) const { return _clearedWave.GetOr(levelIndex, -1); }
    void SetWaveRewardStatus(int levelIndex, int rewardOrder, bool isReward);
    bool GetWaveRewardStatus(int levelIndex, int rewardOrder) const;

    int LastActiveRealLevelIndex = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    int32_t _unlockedLevelIndex = 0;
    eng::OrderedMap<int32_t, int32_t> _clearedWave;
    eng::OrderedMap<int32_t, VQLevelWaveRewardStatus> _waveRewardStatus;
};

}  // namespace cafe
