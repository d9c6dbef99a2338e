/*
 * Runs the queue of pending orders, which are delivered one after another from the front. A vector
 * keeps the order of delivery and a cache finds an order by ID; both share the same objects, so
 * every add, removal, clear and load must touch both. Delivery times hang on each order's base
 * time and duration, and finishing the front order chains the base times of the rest anew.
 */
#include "game/data/archive/cafe/ArchiveCityDataOrder.h"

#include <algorithm>

namespace cafe {

bool ArchiveCityDataOrder::AddNewOrder(OrderPtr order, bool updateArchive) {
    // A null order or an ID already queued is refused, which keeps one vector entry per cache key.
    if (!order || _pendingOrderCache.Contains(order->OrderID)) return false;
    _pendingOrder.push_back(order);
    _pendingOrderCache.Set(order->OrderID, order);
    if (updateArchive) Save();
    return true;
}

// Adds all pending durations to the present: with orders of 60, 30 and 30 seconds waiting, a new
// one starts 120 seconds from now.
eng::DateTime ArchiveCityDataOrder::GetNewOrderDeliveryBaseTime() const {
    const eng::DateTime now = eng::Clock::UtcNow();
    float sum = 0;
    for (const OrderPtr& o : _pendingOrder)
        sum += o->DeliveryDuration;
    return sum > 0 ? now.AddSeconds(sum) : now;
}

uint64_t ArchiveCityDataOrder::PeekFirstOrderToDelivery() const {
    if (_pendingOrder.empty()) return 0;
    const VQDataTypeOrderInfo& first = *_pendingOrder.front();
    // Returns 0 both for an empty queue and for a front order that is not yet due.
    return eng::Clock::UtcNow() >= first.GetDeliveryTime() ? first.OrderID : 0;
}

VQDataTypeOrderInfo* ArchiveCityDataOrder::GetFirstDeliveryOrder() const {
    return _pendingOrder.empty() ? nullptr : _pendingOrder.front().get();
}

VQDataTypeOrderInfo* ArchiveCityDataOrder::OrderOf(uint64_t orderID) const {
    const OrderPtr* o = _pendingOrderCache.Find(orderID);
    return o ? o->get() : nullptr;
}

bool ArchiveCityDataOrder::ProcessCurrentOrder(uint64_t /*orderID*/, int processCount, bool updateArchive) {
    if (_pendingOrder.empty()) return false;
    // A copy of the shared pointer keeps the order alive after the erase below, where its ID is
    // still needed.
    OrderPtr first = _pendingOrder.front();
    // Moves the base back by the full duration, so that base plus duration falls on the present
    // moment.
    first->DeliveryBaseTime = eng::Clock::UtcNow().AddSeconds(-double(first->DeliveryDuration));
    first->OrderProcessedCount += processCount;
    // An order with 3 entries leaves the queue once its processed count reaches 3; until then it
    // stays at the front.
    if (first->OrderProcessedCount >= int(first->OrderItems.size())) {
        _pendingOrder.erase(_pendingOrder.begin());
        _pendingOrderCache.Remove(first->OrderID);
        if (!_pendingOrder.empty()) _RefreshDeliveryBaseTimeFromNow();
    }
    if (updateArchive) Save();
    return true;
}

bool ArchiveCityDataOrder::RemoveOrder(uint64_t orderID, bool updateArchive) {
    auto it = std::find_if(_pendingOrder.begin(), _pendingOrder.end(),
                           [&](const OrderPtr& o) { return o->OrderID == orderID; });
    if (it == _pendingOrder.end()) return false;
    _pendingOrder.erase(it);
    _pendingOrderCache.Remove(orderID);
    if (updateArchive) Save();
    return true;
}

void ArchiveCityDataOrder::_RefreshDeliveryBaseTimeFromNow() {
    if (_pendingOrder.empty()) return;
    const eng::DateTime now = eng::Clock::UtcNow();
    const eng::DateTime firstBase = _pendingOrder.front()->DeliveryBaseTime;
    // A front order already under way keeps its elapsed time, while a base in the future is pulled
    // back to now.
    const eng::DateTime start = firstBase < now ? firstBase : now;
    float sum = 0;
    for (const OrderPtr& o : _pendingOrder) {
        // Each order starts when the one before it ends: durations of 60, 30 and 45 give start,
        // start + 60 and start + 90.
        o->DeliveryBaseTime = start.AddSeconds(sum);
        sum += o->DeliveryDuration;
    }
}

void ArchiveCityDataOrder::_OnClear() {
    _pendingOrder.clear();
    _pendingOrderCache.Clear();
}

bool ArchiveCityDataOrder::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadItems(VQDataTypeOrderInfo::kMinStoredSize, [&](eng::BinaryReader& in) {
        auto order = std::make_shared<VQDataTypeOrderInfo>();
        if (!order->OnLoad(in)) return false;
        _pendingOrder.push_back(order);
        // The cache is not in the file, so it is rebuilt here from the orders as they are read.
        _pendingOrderCache.Set(order->OrderID, order);
        return true;
    });
}

bool ArchiveCityDataOrder::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_pendingOrder.size()));
    for (const OrderPtr& o : _pendingOrder)
        o->OnSave(w);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
