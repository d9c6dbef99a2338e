/*
 * Stores the purchased packs as one map behind the common header, and loading reads the two in the
 * same order as saving writes them.
 */
#include "game/data/archive/cafe/ArchiveCityDataExpansionPack.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

bool ArchiveCityDataExpansionPack::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return ArchiveCodec::GetMap(r, _retainedPack);
}

bool ArchiveCityDataExpansionPack::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _retainedPack);
    WriteReserved(w, 3);
    return true;
}

}  // namespace cafe
