#include "game/world/managers/VQGameManagerOrder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "game/core/hub/Managers.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "game/data/static/VQStaticData.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/world/managers/VQGameManager.h"

namespace cafe {

namespace {

// A new order of the given boxes, due at once.
std::shared_ptr<VQDataTypeOrderInfo> NewOrder(ArchiveCityDataWrapper& city,
                                              std::vector<VQInteractableType::VQType> items) {
    auto order = std::make_shared<VQDataTypeOrderInfo>();
    order->OrderID = city.ID().GetNextOrderID();
    order->OrderItems = std::move(items);
    order->OrderTime = eng::Clock::UtcNow();
    order->DeliveryBaseTime = city.Order().GetNewOrderDeliveryBaseTime();
    order->DeliveryDuration = 0;
    return order;
}

}  // namespace

bool VQGameManagerOrder::AddNewOrder(const std::vector<VQInteractableType::VQType>& orderItems,
                                     bool /*overrideDeliveryDuration*/, float /*deliveryDuration*/,
                                     float paidPrice) {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    if (orderItems.empty() || !city) return false;
    // The order keeps its own copy: the cart may clear or reuse its list afterwards.
    auto order = NewOrder(*city, orderItems);
    // The first reserved field keeps what the order cost, in cents, for a refund of a box that
    // cannot be delivered; zero for free boxes and orders saved before it was kept.
    order->Reserved1 = std::max(0, int(std::lround(double(paidPrice) * 100.0)));
    return city->Order().AddNewOrder(order, true);
}

bool VQGameManagerOrder::AddNewOrder(VQInteractableType::VQType inventoryType, int count,
                                     bool /*overrideDeliveryDuration*/, float /*deliveryDuration*/) {
    if (!Managers::HasInstance()) return false;
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    if (!city || count <= 0) return false;
    const VQStaticData* tables = VQStaticData::HasInstance() ? VQStaticData::Instance() : nullptr;
    const VQStaticDataInventoryItemInfoWrapper* inventory = tables ? tables->InventoryItemInfo() : nullptr;
    if (!inventory || !inventory->InventoryInfoItemOf(inventoryType)) return false;
    return city->Order().AddNewOrder(NewOrder(*city, std::vector(size_t(count), inventoryType)), true);
}

bool VQGameManagerOrder::HandleOrderRightNow(uint64_t orderID) {
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    if (!city) return false;
    VQDataTypeOrderInfo* order = city->Order().OrderOf(orderID);
    if (!order || !OnHandleOrder) return false;
    OnHandleOrder(order, 1);
    // The record counts one box of its first pending order, which is the one callers hand over.
    city->Order().ProcessCurrentOrder(orderID, 1, true);
    return true;
}

void VQGameManagerOrder::_OnUpdate() {
    if (!_gameStarted) return;
    _elapsedFromHandleLastOrder += eng::Time::deltaTime();
    if (_elapsedFromHandleLastOrder < _minimumDeliveryInterval) return;
    ArchiveCityDataWrapper* city = VQGameManager::CurrentCityData();
    if (!city) return;
    const uint64_t due = city->Order().PeekFirstOrderToDelivery();
    if (due == 0) return;
    HandleOrderRightNow(due);
    _elapsedFromHandleLastOrder = 0;
}

void VQGameManagerOrder::_OnStopGame() {
    OnHandleOrder.Clear();
    _elapsedFromHandleLastOrder = 0;
}

}  // namespace cafe
