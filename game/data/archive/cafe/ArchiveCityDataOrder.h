#pragma once
// The queue of stock orders on their way, oldest first.
#include <memory>
#include <vector>

#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"

namespace cafe {

class ArchiveCityDataOrder : public FileArchiveBase {
public:
    using OrderPtr = std::shared_ptr<VQDataTypeOrderInfo>;
    static constexpr int32_t kSignature = 1097905;

    bool AddNewOrder(OrderPtr order, bool updateArchive);
    eng::DateTime GetNewOrderDeliveryBaseTime() const;
    uint64_t PeekFirstOrderToDelivery() const;
    VQDataTypeOrderInfo* GetFirstDeliveryOrder() const;
    VQDataTypeOrderInfo* OrderOf(uint64_t orderID) const;
    // Counts boxes of the first pending order as handed over; the callers pass its ID.
    bool ProcessCurrentOrder(uint64_t orderID, int processCount, bool updateArchive);
    bool RemoveOrder(uint64_t orderID, bool updateArchive);
    const std::vector<OrderPtr>& GetAllPendingOrders() const { return _pendingOrder; }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    void _RefreshDeliveryBaseTimeFromNow();

    int32_t _signature = kSignature;
    int32_t _version = 1;
    std::vector<OrderPtr> _pendingOrder;
    eng::OrderedMap<uint64_t, OrderPtr> _pendingOrderCache;
};

}  // namespace cafe
