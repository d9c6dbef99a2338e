/*
 * Counts start, success and fail events per level in three maps that share one adding helper. The
 * getters let a caller look up how many were recorded before it adds more. The counts are running
 * totals, kept in memory until the record is saved.
 */
#pragma once
// Which analytics level events were already sent, per level.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveLevelLog : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 846868666;

    // The count is added to the total for the level, not stored in its place.
    void AddLevelStartLog(int virtualLevel, int count) { Add(_levelLogStart, virtualLevel, count); }
    void AddLevelCompleteSuccessLog(int virtualLevel, int count) {
        Add(_levelLogCompleteSuccess, virtualLevel, count);
    }
    void AddLevelCompleteFailLog(int virtualLevel, int count) {
        Add(_levelLogCompleteFail, virtualLevel, count);
    }
    // A level that was never logged reads as 0, and asking does not create an entry.
    int GetLevelStartLogCount(int virtualLevel) const { return _levelLogStart.GetOr(virtualLevel, 0); }
    int GetLevelCompleteSuccessLogCount(int virtualLevel) const {
        return _levelLogCompleteSuccess.GetOr(virtualLevel, 0);
    }
    int GetLevelCompleteFailLogCount(int virtualLevel) const {
        return _levelLogCompleteFail.GetOr(virtualLevel, 0);
    }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    // An absent level starts from 0, so adding 2 and then 3 leaves 5. The map is passed in so the
    // three logs follow the same rule.
    static void Add(eng::OrderedMap<int32_t, int32_t>& map, int level, int count) {
        map.Set(level, map.GetOr(level, 0) + count);
    }

    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<int32_t, int32_t> _levelLogStart;
    eng::OrderedMap<int32_t, int32_t> _levelLogCompleteSuccess;
    eng::OrderedMap<int32_t, int32_t> _levelLogCompleteFail;
};

}  // namespace cafe
