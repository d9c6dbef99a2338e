#include "game/world/desks/VQPfDeliveryOrderScreenItemOrder.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfDeliveryOrderScreenItemOrder::SetOrderText(const std::string& text) {}

auto VQPfDeliveryOrderScreenItemOrder::OrderText() const -> std::string {
    return {};
}

}  // namespace cafe
