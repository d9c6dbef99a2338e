/*
 * Advances one counter per kind of ID and stores the counters as a map.
 */
#include "game/data/archive/cafe/ArchiveCityDataID.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

uint64_t ArchiveCityDataID::_GetNextID(_VQIDType type, bool saveArchive) {
    // A kind without a counter starts at 1001, just past the default IDs; the counter then becomes
    // 1002.
    const uint64_t value = PeekNextID(type);
    _nextID.Set(type, value + 1);
    if (saveArchive) Save();
    return value;
}

void ArchiveCityDataID::RaiseNextID(_VQIDType type, uint64_t next) {
    // Never lowers a counter, which could hand out used IDs again. Does not save.
    if (next > PeekNextID(type)) _nextID.Set(type, next);
}

bool ArchiveCityDataID::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return ArchiveCodec::GetMap(r, _nextID);
}

bool ArchiveCityDataID::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _nextID);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
