/*
 * Hands out the order screen held by reference and passes cleanup on to it when there is one.
 */
#include "game/world/desks/VQPfDeliveryOrderTV.h"

#include "game/world/desks/VQPfDeliveryOrderScreen.h"

namespace cafe {

VQPfDeliveryOrderScreen* VQPfDeliveryOrderTV::OrderScreen() const {
    return _orderScreen.Get();
}

void VQPfDeliveryOrderTV::Cleanup() {
    if (VQPfDeliveryOrderScreen* screen = _orderScreen.Get()) screen->Cleanup();
}

}  // namespace cafe
