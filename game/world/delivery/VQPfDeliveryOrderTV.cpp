/*
 * Gives access to the order screen and forwards cleanup to it, doing nothing if no screen is
 * assigned.
 */
#include "game/world/delivery/VQPfDeliveryOrderTV.h"

#include "game/world/delivery/VQPfDeliveryOrderScreen.h"

namespace cafe {

VQPfDeliveryOrderScreen* VQPfDeliveryOrderTV::OrderScreen() const {
    return _orderScreen.Get();
}

void VQPfDeliveryOrderTV::Cleanup() {
    if (VQPfDeliveryOrderScreen* screen = _orderScreen.Get()) screen->Cleanup();
}

}  // namespace cafe
