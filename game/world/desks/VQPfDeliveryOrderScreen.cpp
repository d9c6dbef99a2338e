/*
 * Accepts the order screen's calls without showing or keeping anything. Lists and orders passed in
 * are not read, so a null order is harmless here and no call depends on an earlier one.
 */
#include "game/world/desks/VQPfDeliveryOrderScreen.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfDeliveryOrderScreen::ShowMode_TotalOrderList() {}

void VQPfDeliveryOrderScreen::ShowMode_CurrentOrderInfo() {}

void VQPfDeliveryOrderScreen::TotalOrderList_SetList(const OrderList& orders) {}

void VQPfDeliveryOrderScreen::CurrentInfo_SetOrderInfo(const VQDataTypeDeliveryOrderInfo* order) {}

void VQPfDeliveryOrderScreen::CurrentInfo_SetCheck(VQInteractableType::VQRecipeType recipe) {}

void VQPfDeliveryOrderScreen::Cleanup() {}

// Returns a default-built string whatever the order holds.
auto VQPfDeliveryOrderScreen::RecipeSummaryOf(const VQDataTypeDeliveryOrderInfo& order) -> std::string {
    return {};
}

void VQPfDeliveryOrderScreen::Awake() {}

void VQPfDeliveryOrderScreen::_ClearCurrentPage() {}

void VQPfDeliveryOrderScreen::_SwitchPages() {}

}  // namespace cafe
