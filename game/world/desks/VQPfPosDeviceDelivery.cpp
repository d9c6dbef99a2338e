/*
 * Hands out the order screen that the delivery terminal refers to.
 */
#include "game/world/desks/VQPfPosDeviceDelivery.h"

#include "game/world/desks/VQPfDeliveryOrderScreen.h"

namespace cafe {

VQPfDeliveryOrderScreen* VQPfPosDeviceDelivery::OrderScreen() const {
    return _orderScreen.Get();
}

}  // namespace cafe
