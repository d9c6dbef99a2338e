#pragma once
// The stock order queue: a purchase becomes one saved order, and once a second the first due
// order hands one box to the single handler.
#include <cstdint>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/managers/VQGameManagerBase.h"

namespace cafe {

class VQDataTypeOrderInfo;

class VQGameManagerOrder : public VQGameManagerBase {
    ENG_DESIGNER_ACCESS;

public:
    // (order record, maximum number of boxes)
    using HandleOrderCallback = eng::BoundCallback<VQDataTypeOrderInfo*, int>;

    // One order holding its own copy of the list, one entry per box; the duration arguments
    // have no effect (every order is due at once).
    // `paidPrice` is what the order cost, kept with it for refunds.
    bool AddNewOrder(const std::vector<VQInteractableType::VQType>& orderItems, bool overrideDeliveryDuration,
                     float deliveryDuration, float paidPrice = 0.f);
    // One order of `count` boxes of one type.
    bool AddNewOrder(VQInteractableType::VQType inventoryType, int count, bool overrideDeliveryDuration,
                     float deliveryDuration);
    // Hands that order over now, without waiting for the interval.
    bool HandleOrderRightNow(uint64_t orderID);

    HandleOrderCallback OnHandleOrder;

    void _OnUpdate() override;
    void _OnStopGame() override;

private:
    float _minimumDeliveryInterval = 1;
    float _elapsedFromHandleLastOrder = 0;
};

}  // namespace cafe
