/*
 * Reads and writes one chair's record in a single fixed field order; a failed read ends the chain
 * at once and returns false, leaving the fields after it untouched.
 */
#include "game/data/archive/cafe/ArchiveCityDataTrashData.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

bool ArchiveCityDataTrashData::OnLoad(eng::BinaryReader& r) {
    return r.ReadUInt64(TableID) && r.ReadInt32(ChairIndex) && ArchiveCodec::GetList(r, Trashes) &&
           r.ReadFloat(CashTip) && ArchiveCodec::GetAll(r, _reserved);
}

bool ArchiveCityDataTrashData::OnSave(eng::BinaryWriter& w) const {
    w.WriteUInt64(TableID);
    w.WriteInt32(ChairIndex);
    ArchiveCodec::PutList(w, Trashes);
    w.WriteFloat(CashTip);
    ArchiveCodec::PutAll(w, _reserved);
    return true;
}

}  // namespace cafe
