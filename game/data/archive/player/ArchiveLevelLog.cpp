/*
 * Resets, loads and saves three per-level count maps: starts, successes and failures. All three
 * have the same key and value types, so swapping two of them in load or save would still read
 * without error but mix up the counts; keep both orders equal.
 */
#include "game/data/archive/player/ArchiveLevelLog.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

void ArchiveLevelLog::_OnClear() {
    _levelLogStart.Clear();
    _levelLogCompleteSuccess.Clear();
    _levelLogCompleteFail.Clear();
}

bool ArchiveLevelLog::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return ArchiveCodec::GetMap(r, _levelLogStart) && ArchiveCodec::GetMap(r, _levelLogCompleteSuccess) &&
           ArchiveCodec::GetMap(r, _levelLogCompleteFail);
}

bool ArchiveLevelLog::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _levelLogStart);
    ArchiveCodec::PutMap(w, _levelLogCompleteSuccess);
    ArchiveCodec::PutMap(w, _levelLogCompleteFail);
    WriteReserved(w, 3);
    return true;
}

}  // namespace cafe
