/*
 * Keeps a play count per virtual level index plus the index of the level to play. Counts live in a
 * map where a missing entry reads as 0, so no level needs registering first.
 */
#pragma once
// Time-attack play counts of the level-game template; defined but never created by the game.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveSpecialMission : public FileArchiveBase {
public:
    static constexpr int32_t kSignature = 280882728;

    // Adds to the stored count: with 2 stored, a playCount of 3 stores 5.
    int SpecialMissionTimeAttackAddPlayCount(int virtualLevelIndex, int playCount) {
        return _playCount.Set(virtualLevelIndex, _playCount.GetOr(virtualLevelIndex, 0) + playCount);
    }
    int SpecialMissionTimeAttackGetPlayCount(int virtualLevelIndex) const {
        return _playCount.GetOr(virtualLevelIndex, 0);
    }

    int SpecialMissionTimeAttackLevelIndexToPlay = 0;

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<int32_t, int32_t> _playCount;
};

}  // namespace cafe
