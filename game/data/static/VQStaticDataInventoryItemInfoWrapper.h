#pragma once
// The merged lookup of the four inventory tables, a component on the static-data hub's object. A
// later row replaces an earlier one, across tables in the order food, items, furniture, decorations.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/static/VQStaticDataInventoryItemInfo.h"

namespace cafe {

class VQStaticDataInventoryItemInfoWrapper : public eng::Component {
public:
    using Row = VQStaticDataInventoryItemInfo::VQStaticInventoryItemData;

    // Clears and rebuilds both caches; null tables are skipped.
    void _Initialize(const std::vector<const VQStaticDataInventoryItemInfo*>& tables);
    void InitializeData(const std::vector<const VQStaticDataInventoryItemInfo*>& tables) {
        _Initialize(tables);
    }

    // Null for a type without a row.
    const Row* InventoryInfoItemOf(VQInteractableType::VQType type) const;
    VQInteractableType::VQContainerSpaceType GetSpaceTypeOf(VQInteractableType::VQType type) const;
    bool CanPlaceInStorage(VQInteractableType::VQType itemToPlace,
                           VQInteractableType::VQType storageType) const;
    // The item's plate set, or null.
    const std::vector<VQInteractableType::VQType>* GetAllPlateTypesToPlace(
        VQInteractableType::VQType itemToPlace) const;
    // The box price; 0 without a row or slots.
    float GetPriceOfInventory(VQInteractableType::VQType type) const;

private:
    std::unordered_map<VQInteractableType::VQType, Row> _inventoryItemsCache;
    std::unordered_map<VQInteractableType::VQType, std::vector<VQInteractableType::VQType>>
        _acceptableStorageCache;
};

}  // namespace cafe
