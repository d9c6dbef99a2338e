#include "game/world/desks/VQPfDeliveryOrderTV.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

auto VQPfDeliveryOrderTV::OrderScreen() const -> VQPfDeliveryOrderScreen* {
    return {};
}

void VQPfDeliveryOrderTV::Cleanup() {}

}  // namespace cafe
