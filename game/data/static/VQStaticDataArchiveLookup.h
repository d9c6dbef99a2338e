#pragma once
// The records' view of the designer tables, answered from the static-data hub. It holds the hub
// by a weak handle: once the hub is gone every answer is the fallback of a missing row.
#include "engine/core/Object.h"
#include "game/data/archive/framework/IArchiveStaticLookup.h"

namespace cafe {

class VQStaticData;

class VQStaticDataArchiveLookup : public IArchiveStaticLookup {
public:
    explicit VQStaticDataArchiveLookup(VQStaticData* hub) : _hub(hub) {}

    int MaximumCustomerInCafe() const override;
    int ExtraCustomerCountPerSectionLevel() const override;
    std::optional<RecipeRow> RecipeInfoOf(VQInteractableType::VQRecipeType recipe) const override;
    std::optional<InventoryRow> InventoryInfoItemOf(VQInteractableType::VQType type) const override;
    float GlobalMarketPriceMultiplier() const override;
    bool CanPlaceInStorage(VQInteractableType::VQType stock, VQInteractableType::VQType plate) const override;
    VQInteractableType::VQContainerSpaceType GetSpaceTypeOf(VQInteractableType::VQType type) const override;
    int GetMaxUpgradeLevelOf(DescriptorElement::VQStaffType staff) const override;
    int GetTotalTaskCount() const override;
    std::optional<TaskRow> TaskOf(int taskIndex) const override;

private:
    eng::Ref<VQStaticData> _hub;
};

}  // namespace cafe
