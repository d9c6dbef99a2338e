/*
 * Keeps the waiting orders in a vector and finds them by a linear search on OrderID. Removal and
 * lookup share that search, so both act on the first entry with the ID. Saving writes a count and
 * then the items in list order, which loading follows to restore the same order.
 */
#include "game/data/archive/cafe/ArchiveCityDataDeliveryItems.h"

namespace cafe {

// A null item is dropped, but the save still runs if asked for. Duplicate order IDs are not
// checked.
void ArchiveCityDataDeliveryItems::AddItem(ItemPtr item, bool updateArchive) {
    if (item) _deliveryItems.push_back(std::move(item));
    if (updateArchive) Save();
}

void ArchiveCityDataDeliveryItems::RemoveItem(uint64_t orderID, bool updateArchive) {
    const int i = _FindDeliveryItem(orderID);
    // An unknown ID changes nothing, so the save is skipped too.
    if (i < 0) return;
    _deliveryItems.erase(_deliveryItems.begin() + i);
    if (updateArchive) Save();
}

VQDataTypeDeliveryOrderInfo* ArchiveCityDataDeliveryItems::GetItemOf(uint64_t orderID) const {
    const int i = _FindDeliveryItem(orderID);
    return i < 0 ? nullptr : _deliveryItems[size_t(i)].get();
}

int ArchiveCityDataDeliveryItems::_FindDeliveryItem(uint64_t orderID) const {
    for (size_t i = 0; i < _deliveryItems.size(); ++i) {
        if (_deliveryItems[i]->OrderID == orderID) return int(i);
    }
    return -1;
}

bool ArchiveCityDataDeliveryItems::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    return r.ReadItems(VQDataTypeDeliveryOrderInfo::kMinStoredSize, [&](eng::BinaryReader& in) {
        auto item = std::make_shared<VQDataTypeDeliveryOrderInfo>();
        if (!item->_OnLoad(in)) return false;
        // Appended only after the item has loaded, so a half-read one never enters the list.
        _deliveryItems.push_back(item);
        return true;
    });
}

bool ArchiveCityDataDeliveryItems::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_deliveryItems.size()));
    for (const ItemPtr& item : _deliveryItems)
        item->_OnSave(w);
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
