#pragma once
// One of the four inventory tables (food, items, furniture, decorations). Nothing reads them one by
// one: every lookup goes through the merged VQStaticDataInventoryItemInfoWrapper.
#include <optional>
#include <string>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQStaticDataInventoryItemInfo : public VQStaticDataBase {
public:
    struct VQStaticInventoryItemData {
        VQInteractableType::VQType Inventory = VQInteractableType::VQType::None;
        std::string InventoryIcon;
        VQInteractableType::VQType DeliveryBox = VQInteractableType::VQType::None;
        VQInteractableType::VQContainerSpaceType SpaceType =
            VQInteractableType::VQContainerSpaceType::Space3x3Narrow;
        // The one plate type the item may lie on.
        VQInteractableType::VQType PlateTypes = VQInteractableType::VQType::None;
        float DeliveryDuration = 5.f;
        float UnitPrice = 1.f;
        int UnlockCafeLevel = 1;
        // Decorations: tip bonus in percent per placed one.
        float CustomerAdditionalTip = 0.f;

        // A full box: the unit price times the layout's slot count.
        float BoxPrice() const {
            return UnitPrice * static_cast<float>(VQInteractableType::ContainableCountOf(SpaceType));
        }
    };
    using Row = VQStaticInventoryItemData;

    void InitializeData() override {}
    void SetRows(std::vector<std::optional<Row>> rows) { _inventoryItems = std::move(rows); }
    const std::vector<std::optional<Row>>& InventoryItems() const { return _inventoryItems; }

private:
    std::vector<std::optional<Row>> _inventoryItems;
};

}  // namespace cafe
