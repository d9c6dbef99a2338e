/*
 * Merges the inventory tables into two maps keyed by type, one for the row and one for the plates
 * the item may lie on, and answers lookups from them. _Initialize has to run first: until then
 * both maps are empty and each lookup gives its missing-row answer.
 */
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"

namespace cafe {

using T = VQInteractableType::VQType;

void VQStaticDataInventoryItemInfoWrapper::_Initialize(
    const std::vector<const VQStaticDataInventoryItemInfo*>& tables) {
    // Clearing first keeps rows of an earlier merge from surviving, and it also ends the life of
    // row and plate pointers handed out before.
    _inventoryItemsCache.clear();
    _acceptableStorageCache.clear();
    for (const auto* table : tables) {
        if (table == nullptr) continue;
        for (const auto& row : table->InventoryItems()) {
            if (!row) continue;
            // Both maps are written for the same row, so a replacing row brings its plate along: a
            // type priced 2 in the first table and 5 in the last ends with 5 and the last table's
            // plate.
            _inventoryItemsCache[row->Inventory] = *row;
            _acceptableStorageCache[row->Inventory] = {row->PlateTypes};
        }
    }
}

const VQStaticDataInventoryItemInfoWrapper::Row* VQStaticDataInventoryItemInfoWrapper::InventoryInfoItemOf(
    T type) const {
    auto it = _inventoryItemsCache.find(type);
    return it == _inventoryItemsCache.end() ? nullptr : &it->second;
}

VQInteractableType::VQContainerSpaceType VQStaticDataInventoryItemInfoWrapper::GetSpaceTypeOf(T type) const {
    const Row* row = InventoryInfoItemOf(type);
    return row ? row->SpaceType : VQInteractableType::VQContainerSpaceType::None;
}

bool VQStaticDataInventoryItemInfoWrapper::CanPlaceInStorage(T itemToPlace, T storageType) const {
    // A row without a plate is stored as the set {None}; rejecting None here keeps that from
    // counting as a match.
    if (itemToPlace == T::None || storageType == T::None) return false;
    if (!VQInteractableType::IsInteractableKindPlate(storageType)) return false;
    const auto* plates = GetAllPlateTypesToPlace(itemToPlace);
    if (plates == nullptr) return false;
    for (T plate : *plates) {
        if (plate == storageType) return true;
    }
    return false;
}

const std::vector<T>* VQStaticDataInventoryItemInfoWrapper::GetAllPlateTypesToPlace(T itemToPlace) const {
    auto it = _acceptableStorageCache.find(itemToPlace);
    return it == _acceptableStorageCache.end() ? nullptr : &it->second;
}

float VQStaticDataInventoryItemInfoWrapper::GetPriceOfInventory(T type) const {
    const Row* row = InventoryInfoItemOf(type);
    // A unit price of 2 with a layout of 12 slots gives 24.
    return row ? row->BoxPrice() : 0.f;
}

}  // namespace cafe
