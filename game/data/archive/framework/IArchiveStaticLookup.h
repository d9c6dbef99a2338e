#pragma once
// What the cafe records read of the designer tables. The static-data hub installs an
// implementation through ArchiveLinks when it starts; without one the records answer as they do
// without the hub.
#include <optional>
#include <vector>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

class IArchiveStaticLookup {
public:
    struct Ingredient {
        VQInteractableType::VQType IngredientType = VQInteractableType::VQType::None;
        int IngredientCount = 0;
    };
    struct RecipeRow {
        std::vector<Ingredient> Ingredients;
        float RecipeAdditionalIngredientPrice = 0;
    };
    struct InventoryRow {
        float UnitPrice = 0;
        VQInteractableType::VQContainerSpaceType SpaceType = VQInteractableType::VQContainerSpaceType::None;
        float CustomerAdditionalTip = 0;
    };
    struct TaskRow {
        VQTaskType::VQTask TaskType = VQTaskType::VQTask::None;
        int TotalCount = 1;
        VQInteractableType::VQType TargetInteractableType = VQInteractableType::VQType::None;
        VQInteractableType::VQRecipeType TargetRecipeType = VQInteractableType::VQRecipeType::None;
        DescriptorElement::VQStaffType TargetStaffType = DescriptorElement::VQStaffType::None;
        DescriptorElement::VQOrderAppServiceType TargetOrderAppServiceType =
            DescriptorElement::VQOrderAppServiceType::None;
    };

    virtual ~IArchiveStaticLookup() = default;

    // Cafe options.
    virtual int MaximumCustomerInCafe() const = 0;
    virtual int ExtraCustomerCountPerSectionLevel() const = 0;
    // Recipes, inventory and prices.
    virtual std::optional<RecipeRow> RecipeInfoOf(VQInteractableType::VQRecipeType recipe) const = 0;
    virtual std::optional<InventoryRow> InventoryInfoItemOf(VQInteractableType::VQType type) const = 0;
    virtual float GlobalMarketPriceMultiplier() const = 0;
    virtual bool CanPlaceInStorage(VQInteractableType::VQType stock,
                                   VQInteractableType::VQType plate) const = 0;
    virtual VQInteractableType::VQContainerSpaceType GetSpaceTypeOf(
        VQInteractableType::VQType type) const = 0;
    // Staff.
    virtual int GetMaxUpgradeLevelOf(DescriptorElement::VQStaffType staff) const = 0;
    // Task chain: the row at an index, nothing for an empty row or an index outside the list.
    virtual int GetTotalTaskCount() const = 0;
    virtual std::optional<TaskRow> TaskOf(int taskIndex) const = 0;
};

}  // namespace cafe
