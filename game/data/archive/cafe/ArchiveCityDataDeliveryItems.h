/*
 * Owns a list of shared delivery orders that callers add, look up by order ID and remove. Each
 * change can be saved at once or left in memory for a later save.
 */
#pragma once
// Delivery-service orders served at the desk and waiting for a rider, in the order served.
#include <memory>
#include <vector>

#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"

namespace cafe {

class ArchiveCityDataDeliveryItems : public FileArchiveBase {
public:
    using ItemPtr = std::shared_ptr<VQDataTypeDeliveryOrderInfo>;
    static constexpr int32_t kSignature = 2117202;

    void AddItem(ItemPtr item, bool updateArchive);
    void RemoveItem(uint64_t orderID, bool updateArchive);
    // Gives a borrowed pointer, or null for an unknown ID. It may dangle once the item is removed
    // or the archive cleared, unless someone else shares the item.
    VQDataTypeDeliveryOrderInfo* GetItemOf(uint64_t orderID) const;
    const std::vector<ItemPtr>& GetAllDeliveryItems() const { return _deliveryItems; }
    int GetCurrentDeliveryItemCount() const { return int(_deliveryItems.size()); }
    // Returns an index that holds only until the list next changes, or -1.
    int _FindDeliveryItem(uint64_t orderID) const;

protected:
    void _OnClear() override { _deliveryItems.clear(); }
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    int32_t _signature = kSignature;
    int32_t _version = 1;
    std::vector<ItemPtr> _deliveryItems;
};

}  // namespace cafe
