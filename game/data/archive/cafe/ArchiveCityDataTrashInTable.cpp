/*
 * Stores trash in two levels, table ID and then chair index, and creates a table's entry when its
 * first chair is set. Removing the last chair drops the table as well, so the outer map does not
 * gather empty tables during play. Saving walks both levels and loading rebuilds them, each level
 * led by its own count.
 */
#include "game/data/archive/cafe/ArchiveCityDataTrashInTable.h"

namespace cafe {

// The map keeps ownership. The pointer is null for an unknown table or chair, and must not be kept
// past the removal or replacement of that chair unless the caller also shares ownership.
ArchiveCityDataTrashData* ArchiveCityDataTrashInTable::TrashDataOfChair(uint64_t tableID,
                                                                        int chairIndex) const {
    const ChairMap* chairs = _trashes.Find(tableID);
    if (!chairs) return nullptr;
    const TrashPtr* data = chairs->Find(chairIndex);
    return data ? data->get() : nullptr;
}

bool ArchiveCityDataTrashInTable::HasTrashInTable(uint64_t tableID) const {
    const ChairMap* chairs = _trashes.Find(tableID);
    return chairs && !chairs->Empty();
}

// Replaces what the chair held before; it does not merge. Null is refused because _OnSave
// dereferences every stored pointer.
void ArchiveCityDataTrashInTable::SetTrashInfo(uint64_t tableID, int chairIndex, TrashPtr data,
                                               bool updateArchive) {
    if (!data) return;
    _trashes[tableID].Set(chairIndex, std::move(data));
    if (updateArchive) Save();
}

bool ArchiveCityDataTrashInTable::RemoveTrashOfChair(uint64_t tableID, int chairIndex, bool updateArchive) {
    ChairMap* chairs = _trashes.Find(tableID);
    if (!chairs || !chairs->Remove(chairIndex)) return false;
    if (chairs->Empty()) _trashes.Remove(tableID);
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataTrashInTable::RemoveTrashesOfTable(uint64_t tableID, bool updateArchive) {
    if (!_trashes.Remove(tableID)) return false;
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataTrashInTable::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    // 12 bytes is the least a table can take: its ID and a chair count of zero.
    return r.ReadItems(8 + 4, [&](eng::BinaryReader& in) {
        uint64_t table = 0;
        if (!in.ReadUInt64(table)) return false;
        ChairMap chairs;
        const bool ok = in.ReadItems(4 + ArchiveCityDataTrashData::kMinStoredSize, [&](eng::BinaryReader& c) {
            int32_t chair = 0;
            auto data = std::make_shared<ArchiveCityDataTrashData>();
            if (!c.ReadInt32(chair) || !data->OnLoad(c)) return false;
            chairs.Set(chair, std::move(data));
            return true;
        });
        // Chairs read before a cut are kept with their table.
        _trashes.Set(table, std::move(chairs));
        return ok;
    });
}

bool ArchiveCityDataTrashInTable::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_trashes.Count()));
    for (const auto& [table, chairs] : _trashes) {
        w.WriteUInt64(table);
        w.WriteInt32(int32_t(chairs.Count()));
        for (const auto& [chair, data] : chairs) {
            w.WriteInt32(chair);
            data->OnSave(w);
        }
    }
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
