/*
 * Gives each query on the wait line a default answer: not full, no bag and no next stand point.
 * Pushing an order or refreshing the layout changes nothing that a later query could report.
 */
#include "game/world/desks/VQPfDeliveryWaitLine.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfDeliveryWaitLine::IsFull() const -> bool {
    return {};
}

void VQPfDeliveryWaitLine::PushNewDeliveryItem(OrderPtr order, VQPfCustomerTray* tray,
                                               bool removeTrayAfterPush) {}

void VQPfDeliveryWaitLine::CreateAndPushNewItem(const VQDataTypeDeliveryOrderInfo* order) {}

auto VQPfDeliveryWaitLine::PopupDeliveryBag() -> VQPfDeliveryBag* {
    return {};
}

void VQPfDeliveryWaitLine::RefreshLayout(bool withEffect) {}

// Null for any index, in range or not, so the result has to be tested before use.
auto VQPfDeliveryWaitLine::BagAt(int index) const -> VQPfDeliveryBag* {
    return {};
}

void VQPfDeliveryWaitLine::Awake() {}

auto VQPfDeliveryWaitLine::_NextStandPoint() const -> eng::Transform* {
    return {};
}

auto VQPfDeliveryWaitLine::_CoroutinePack(OrderPtr order, eng::Ref<VQPfCustomerTray> tray,
                                          bool removeTrayAfterPush) -> eng::Routine {
    return {};
}

}  // namespace cafe
