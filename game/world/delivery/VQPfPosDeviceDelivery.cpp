/*
 * Hands out the delivery terminal's own order screen, which may be unset.
 */
#include "game/world/delivery/VQPfPosDeviceDelivery.h"

#include "game/world/delivery/VQPfDeliveryOrderScreen.h"

namespace cafe {

VQPfDeliveryOrderScreen* VQPfPosDeviceDelivery::OrderScreen() const {
    return _orderScreen.Get();
}

}  // namespace cafe
