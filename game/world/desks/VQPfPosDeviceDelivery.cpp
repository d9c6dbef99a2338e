#include "game/world/desks/VQPfPosDeviceDelivery.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfPosDeviceDelivery::OrderScreen() const -> VQPfDeliveryOrderScreen* {
    return {};
}

}  // namespace cafe
