/*
 * Answers questions about the designer tables by going through the hub on each call and handing
 * back plain values. Every method follows the same guarded chain, from hub handle to table and,
 * where needed, to row, and a null link ends it in a fallback. Nothing but the hub handle is kept
 * here, so an answer reflects the tables at the moment of the call. Rows are copied into the
 * interface's own structs, so a caller holds no pointer into a table.
 */
#include "game/data/static/VQStaticDataArchiveLookup.h"

#include "game/data/static/VQStaticData.h"

namespace cafe {

int VQStaticDataArchiveLookup::MaximumCustomerInCafe() const {
    const auto* option = _hub ? _hub->CafeOption() : nullptr;
    return option ? option->MaximumCustomerInCafe : 0;
}

int VQStaticDataArchiveLookup::ExtraCustomerCountPerSectionLevel() const {
    const auto* option = _hub ? _hub->CafeOption() : nullptr;
    return option ? option->ExtraCustomerCountPerSectionLevel : 0;
}

// An empty optional means no row was found; a recipe that has a row but no ingredients still comes
// back, with an empty list.
std::optional<IArchiveStaticLookup::RecipeRow> VQStaticDataArchiveLookup::RecipeInfoOf(
    VQInteractableType::VQRecipeType recipe) const {
    const auto* recipes = _hub ? _hub->RecipeInfo() : nullptr;
    const auto* row = recipes ? recipes->RecipeInfoOf(recipe) : nullptr;
    if (row == nullptr) return std::nullopt;
    RecipeRow out;
    out.RecipeAdditionalIngredientPrice = row->RecipeAdditionalIngredientPrice;
    out.Ingredients.reserve(row->Ingredients.size());
    for (const auto& ingredient : row->Ingredients)
        out.Ingredients.push_back({ingredient.IngredientType, ingredient.IngredientCount});
    return out;
}

std::optional<IArchiveStaticLookup::InventoryRow> VQStaticDataArchiveLookup::InventoryInfoItemOf(
    VQInteractableType::VQType type) const {
    const auto* inventory = _hub ? _hub->InventoryItemInfo() : nullptr;
    const auto* row = inventory ? inventory->InventoryInfoItemOf(type) : nullptr;
    if (row == nullptr) return std::nullopt;
    // Filled by position, so these values must stay in the field order of InventoryRow. UnitPrice
    // is the price of a single unit, not of a full box.
    return InventoryRow{row->UnitPrice, row->SpaceType, row->CustomerAdditionalTip};
}

float VQStaticDataArchiveLookup::GlobalMarketPriceMultiplier() const {
    const auto* prices = _hub ? _hub->MenuPriceOption() : nullptr;
    // The fallback is 0 and not a neutral 1, so a price multiplied by it becomes 0.
    return prices ? prices->GlobalMarketPriceMultiplier : 0.f;
}

bool VQStaticDataArchiveLookup::CanPlaceInStorage(VQInteractableType::VQType stock,
                                                  VQInteractableType::VQType plate) const {
    const auto* inventory = _hub ? _hub->InventoryItemInfo() : nullptr;
    return inventory && inventory->CanPlaceInStorage(stock, plate);
}

VQInteractableType::VQContainerSpaceType VQStaticDataArchiveLookup::GetSpaceTypeOf(
    VQInteractableType::VQType type) const {
    const auto* inventory = _hub ? _hub->InventoryItemInfo() : nullptr;
    // None is also what the merged inventory answers for a type without a row, so a caller cannot
    // tell a missing table from a missing row.
    return inventory ? inventory->GetSpaceTypeOf(type) : VQInteractableType::VQContainerSpaceType::None;
}

int VQStaticDataArchiveLookup::GetMaxUpgradeLevelOf(DescriptorElement::VQStaffType staff) const {
    const auto* staffInfo = _hub ? _hub->StaffInfo() : nullptr;
    return staffInfo ? staffInfo->GetMaxUpgradeLevelOf(staff) : 0;
}

int VQStaticDataArchiveLookup::GetTotalTaskCount() const {
    const auto* tasks = _hub ? _hub->TaskInfo() : nullptr;
    return tasks ? tasks->GetTotalTaskCount() : 0;
}

// The index is handed on unchecked; a null row from the table is what turns into the empty
// optional.
std::optional<IArchiveStaticLookup::TaskRow> VQStaticDataArchiveLookup::TaskOf(int taskIndex) const {
    const auto* tasks = _hub ? _hub->TaskInfo() : nullptr;
    const VQStaticTaskInfoData* row = tasks ? tasks->TaskOf(taskIndex) : nullptr;
    if (row == nullptr) return std::nullopt;
    TaskRow out;
    out.TaskType = row->TaskType;
    out.TotalCount = row->TotalCount;
    out.TargetInteractableType = row->TargetInteractableType;
    out.TargetRecipeType = row->TargetRecipeType;
    out.TargetStaffType = row->TargetStaffType;
    out.TargetOrderAppServiceType = row->TargetOrderAppServiceType;
    return out;
}

}  // namespace cafe
