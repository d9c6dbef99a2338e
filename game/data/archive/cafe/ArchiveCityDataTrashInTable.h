/*
 * Groups trash records by table and then by chair, so a whole table or a single chair can be
 * looked up or removed. Records are shared pointers, so a change made through TrashDataOfChair
 * alters the stored data but reaches the file only with a later save.
 */
#pragma once
// Trash and cash tips left on the chairs of the cafe's tables.
#include <memory>

#include "engine/io/OrderedMap.h"
#include "game/data/archive/cafe/ArchiveCityDataTrashData.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {

class ArchiveCityDataTrashInTable : public FileArchiveBase {
public:
    using TrashPtr = std::shared_ptr<ArchiveCityDataTrashData>;
    using ChairMap = eng::OrderedMap<int32_t, TrashPtr>;
    static constexpr int32_t kSignature = 1162964;

    const eng::OrderedMap<uint64_t, ChairMap>& GetAllTrashes() const { return _trashes; }
    // Null when the table has no entry. The pointer refers into the map, so do not hold it across
    // a removal of the table.
    const ChairMap* TrashesDataOfTable(uint64_t tableID) const { return _trashes.Find(tableID); }
    ArchiveCityDataTrashData* TrashDataOfChair(uint64_t tableID, int chairIndex) const;
    bool HasTrashInTable(uint64_t tableID) const;
    void SetTrashInfo(uint64_t tableID, int chairIndex, TrashPtr data, bool updateArchive);
    bool RemoveTrashOfChair(uint64_t tableID, int chairIndex, bool updateArchive);
    bool RemoveTrashesOfTable(uint64_t tableID, bool updateArchive);
    void RemoveTrashInfo() {}

protected:
    void _OnClear() override { _trashes.Clear(); }
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<uint64_t, ChairMap> _trashes;
};

}  // namespace cafe
