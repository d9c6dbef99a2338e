#pragma once
// Stock customers hold and have not paid for yet, per customer, so a stop mid-sale loses none.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataStockInCustomer : public FileArchiveBase {
public:
    using VQType = VQInteractableType::VQType;
    using StockCounts = eng::OrderedMap<VQType, int32_t>;
    static constexpr int32_t kSignature = 296689971;
    // The most of one stock a customer's record may hold: far past any order, and small enough
    // that returning it to the plates stays cheap.
    static constexpr int32_t kMaxHeldCount = 999;

    const eng::OrderedMap<uint64_t, StockCounts>& GetAllPendingStocks() const { return _tempStocks; }
    const StockCounts* GetPendingStocksOf(uint64_t customerID) const { return _tempStocks.Find(customerID); }
    bool AddStockOfCustomer(uint64_t customerID, VQType stockType, int stockCount, bool updateArchive);
    bool RemoveStockOfCustomer(uint64_t customerID, bool updateArchive);
    // Takes `count` of a type from what the customer holds; the customer goes once it holds nothing.
    void ReduceStockOfCustomer(uint64_t customerID, VQType stockType, int count, bool updateArchive);

protected:
    void _OnClear() override { _tempStocks.Clear(); }
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<uint64_t, StockCounts> _tempStocks;
};

}  // namespace cafe
