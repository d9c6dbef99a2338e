/*
 * Answers each query with a fixed value and consults no registry, cache or static table: false,
 * null, zero or an empty list, depending on the return type. The methods without a result do
 * nothing. To a caller the cafe therefore looks as if it had no stock, no recipe to sell, no
 * machine and no free table, and the normal handling of an empty answer applies.
 */
#include "game/world/managers/VQGameManagerStock.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQGameManagerStock::NotifyPurchasableItemChanged(VQPfPlateBase* plate, bool refreshRetainingStock) {}

// Leaves the stock and recipe caches as they are and does not call OnAvailableRecipeChanged.
void VQGameManagerStock::RefreshAvailableStockAndRecipe() {}

auto VQGameManagerStock::HasStockInCafe() const -> bool {
    // The empty initialiser takes its meaning from the return type: false for bool, null for a
    // pointer, an empty vector for a list.
    return {};
}

auto VQGameManagerStock::HasRecipeToPurchase() const -> bool {
    return {};
}

// The empty list is the header's answer for nothing to choose, whatever the desk type or the drink
// flag.
auto VQGameManagerStock::GetNextCustomerPurchaseRecipe(VQType cashierDeskType, bool chooseDrinkOnly)
    -> RecipeList {
    return {};
}

// The current recipes are not passed back: the result is empty even when the list given was not.
auto VQGameManagerStock::RefreshFrontRecipeFrom(VQType cashierDeskType, const RecipeList& currentRecipes)
    -> RecipeList {
    return {};
}

auto VQGameManagerStock::FindBeverageMachineForCashierDesk(VQType cashierDeskType) const
    -> std::vector<VQPfBeverageMachineBase*> {
    return {};
}

auto VQGameManagerStock::HasBeverageMachineForCashierDesk(VQType cashierDeskType) const -> bool {
    return {};
}

void VQGameManagerStock::NotifyMenuPriceChanged(VQRecipeType menu) {}

auto VQGameManagerStock::GetNextCustomerFrontPurchaseRecipe(VQType cashierDeskType, int maxCount)
    -> RecipeList {
    return {};
}

auto VQGameManagerStock::IsRecipePurchasable(VQRecipeType recipe) const -> bool {
    return {};
}

auto VQGameManagerStock::CashierDesk_GetFrontDeskForCustomer() const -> VQPfFrontDesk* {
    return {};
}

auto VQGameManagerStock::FindPlateForRecipe(VQRecipeType recipe, bool excludeFullWaitLine) const
    -> VQPfPlateBase* {
    return {};
}

auto VQGameManagerStock::FindPriceTagForPlate(VQRecipeType recipe) const -> VQPfPriceTag* {
    return {};
}

auto VQGameManagerStock::FindPriceTagForBeverageMachine(VQType machineType) const -> VQPfPriceTag* {
    return {};
}

auto VQGameManagerStock::FindNearestUnoccupiedBeverageMachineFor(VQType cashierDeskType,
                                                                 eng::Vector3 position,
                                                                 VQRecipeType recipe) const
    -> VQPfBeverageMachineBase* {
    return {};
}

// The output arguments are not written, so they keep the values the caller gave them; only the
// false result may be relied on.
auto VQGameManagerStock::TryOccupyTableByCustomer(IVQPfNPCCustomer* customer, VQPfTableBase*& outTable,
                                                  int& outChairIndex) -> bool {
    return {};
}

void VQGameManagerStock::UnoccupyCustomerFromTable(VQPfTableBase* table, int chairIndex,
                                                   IVQPfNPCCustomer* customer) {}

// As with the customer's table search, the outputs are left untouched and false is the whole
// answer.
auto VQGameManagerStock::FindTableToClean(VQPfTableBase*& outTable, int& outChairIndex) const -> bool {
    return {};
}

auto VQGameManagerStock::FindChairToClean(uint64_t tableID) const -> int {
    return {};
}

auto VQGameManagerStock::FindContainerBoxWith(VQType stockType) const -> VQPfContainerBox* {
    return {};
}

auto VQGameManagerStock::FindEmptyContainerBoxWith() const -> VQPfContainerBox* {
    return {};
}

auto VQGameManagerStock::FindContainerBoxToCarry() -> VQPfContainerBox* {
    return {};
}

auto VQGameManagerStock::HasContainerBoxTocarry() const -> bool {
    return {};
}

auto VQGameManagerStock::FindPlateToFillWith(VQType stockType, bool findTotalyEmptyPlate) const
    -> VQPfPlateBase* {
    return {};
}

auto VQGameManagerStock::FindAllStockPlacableOnPlate() const -> std::vector<VQType> {
    return {};
}

}  // namespace cafe
