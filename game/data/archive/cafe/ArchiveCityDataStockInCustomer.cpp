/*
 * Keeps, per customer ID, a small map from stock type to count, and adds to, reduces or drops it
 * as callers report changes. Entries are created on first add and removed when a reduction leaves
 * nothing. Loading filters counts against kMaxHeldCount, so a damaged number outside that range
 * does not reach the later users of the record.
 */
#include "game/data/archive/cafe/ArchiveCityDataStockInCustomer.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

bool ArchiveCityDataStockInCustomer::AddStockOfCustomer(uint64_t customerID, VQType stockType, int stockCount,
                                                        bool updateArchive) {
    StockCounts& counts = _tempStocks[customerID];
    counts.Set(stockType, counts.GetOr(stockType, 0) + stockCount);
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataStockInCustomer::RemoveStockOfCustomer(uint64_t customerID, bool updateArchive) {
    if (!_tempStocks.Remove(customerID)) return false;
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataStockInCustomer::ReduceStockOfCustomer(uint64_t customerID, VQType stockType, int count,
                                                           bool updateArchive) {
    StockCounts* counts = _tempStocks.Find(customerID);
    if (!counts || count <= 0) return;
    int32_t* held = counts->Find(stockType);
    if (!held) return;
    *held -= count;
    // Holding 2 and reducing by 5 gives -3: the entry goes, and the excess is not reported.
    if (*held <= 0) counts->Remove(stockType);
    if (counts->Empty()) _tempStocks.Remove(customerID);
    if (updateArchive) Save();
}

bool ArchiveCityDataStockInCustomer::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    // 12 bytes is the smallest entry: an 8-byte customer ID and the 4-byte count of an empty map.
    return r.ReadItems(8 + 4, [&](eng::BinaryReader& in) {
        uint64_t customer = 0;
        if (!in.ReadUInt64(customer)) return false;
        StockCounts counts;
        const bool ok = ArchiveCodec::GetMap(in, counts);
        // A customer carries a few items: a negative count, or one past what anyone can hold, is
        // refused and that entry dropped.
        StockCounts kept;
        for (const auto& [type, count] : counts) {
            // With the limit at 999, 0 and 999 are kept, -1 and 1000 are not.
            if (Accept(count >= 0 && count <= kMaxHeldCount, "held stock count")) kept.Set(type, count);
        }
        _tempStocks.Set(customer, std::move(kept));
        return ok;
    });
}

bool ArchiveCityDataStockInCustomer::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_tempStocks.Count()));
    for (const auto& [customer, counts] : _tempStocks) {
        w.WriteUInt64(customer);
        ArchiveCodec::PutMap(w, counts);
    }
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
