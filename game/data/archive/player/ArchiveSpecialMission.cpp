/*
 * Stores the chosen level index followed by the play-count map. The load reads them in that same
 * order, and a failed index read leaves the map untouched.
 */
#include "game/data/archive/player/ArchiveSpecialMission.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void ArchiveSpecialMission::_OnClear() {
    SpecialMissionTimeAttackLevelIndexToPlay = 0;
    _playCount.Clear();
}

bool ArchiveSpecialMission::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadInt32(SpecialMissionTimeAttackLevelIndexToPlay) && ArchiveCodec::GetMap(r, _playCount);
}

bool ArchiveSpecialMission::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(SpecialMissionTimeAttackLevelIndexToPlay);
    ArchiveCodec::PutMap(w, _playCount);
    // _OnLoad ends before these values and does not read them.
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
