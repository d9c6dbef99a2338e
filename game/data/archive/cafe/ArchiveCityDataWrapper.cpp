/*
 * Loads and saves the cafe's records as a group, each under the given path plus its own suffix.
 * Load immediately saves any record that failed to load, then mends what spans several records:
 * the ID counters if their own record was lost, and items held in two places. Both repairs read
 * other records, so they must run after the load loop. Save writes the records in a fixed order
 * and carries on past a failure.
 */
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace cafe {

namespace {

// Raises highest to the largest ID found in the object, its children and, by recursion, its
// plates. It never lowers the value, so one variable can be passed through many objects.
void CollectObjectIDs(const VQDataTypeInteractableInfo& info, uint64_t& highest) {
    highest = std::max(highest, info.ItemID);
    for (uint64_t id : info.ChildIDs())
        highest = std::max(highest, id);
    for (const auto& [index, plate] : info.PlateData())
        CollectObjectIDs(*plate, highest);
}

// An item saved both on a plate and in a box (a kill between the two records' writes) stays on
// the plate, whose record is written first; the box record is mended and saved.
void ResolveItemsInTwoPlaces(ArchiveCityDataStocks& boxes, const ArchiveCityDataStocks& plates) {
    std::unordered_set<uint64_t> onPlates;
    for (const auto& [id, info] : plates.GetAllStocks()) {
        if (!info) continue;
        for (const auto& [index, plate] : info->PlateData())
            if (plate) onPlates.insert(plate->ChildIDs().begin(), plate->ChildIDs().end());
    }
    if (onPlates.empty()) return;
    bool mended = false;
    for (const auto& [id, box] : boxes.GetAllStocks()) {
        if (!box) continue;
        // The children are copied before the box is emptied, since the list is needed again to
        // refill it.
        const std::vector<uint64_t> children = box->ChildIDs();
        if (std::none_of(children.begin(), children.end(), [&](uint64_t c) { return onPlates.count(c) > 0; }))
            continue;
        // Pops until 0, which marks an empty box, then pushes back the children that are on no
        // plate in their old order. A box with 11, 12 and 13 while 12 lies on a plate ends with 11
        // and 13.
        while (box->PopupChildID() != 0) {
        }
        for (uint64_t child : children)
            if (!onPlates.count(child)) box->PushChildID(child);
        mended = true;
    }
    if (mended) boxes.Save();
}

}  // namespace

// False means that at least one record did not load, not that the cafe is unusable: the failed
// ones have been given contents and a save was tried.
bool ArchiveCityDataWrapper::Load(const std::string& strPath) {
    const std::pair<FileArchiveBase*, const char*> records[] = {
        {&_id, _suffix_id},
        {&_globalData, _suffix_globaldata},
        {&_order, _suffix_order},
        {&_stockContainerBox, _suffix_stock_containerbox},
        {&_stockEtc, _suffix_stock_etc},
        {&_menuPrice, _suffix_menu_price},
        {&_trashInTable, _suffix_trash_in_table},
        {&_stockInCustomer, _suffix_temp_stock_in_customer},
        {&_task, _suffix_task},
        {&_dayAndNight, _suffix_day_and_night},
        {&_dailyReport, _suffix_dailyreport},
        {&_staff, _suffix_staff},
        {&_expansionPack, _suffix_expansionpack},
        {&_tipBox, _suffix_tipbox},
        {&_deliveryItems, _suffix_delivery_items},
    };
    // A new or reset clock starts the day at 9:00.
    _dayAndNight.SetLoadDefaults([this] { _dayAndNight.SetElapsedSeconds(kFirstDayStartSeconds, false); });
    bool result = true;
    bool idLost = false;
    for (const auto& [record, suffix] : records) {
        if (record->Load(strPath + suffix)) continue;
        record->Save();
        result = false;
        if (record == &_id) idLost = true;
    }
    if (!_skin.Load(strPath + _suffix_skin)) {
        // The skin record needs a default per kind, so it is handled outside the loop. Each
        // default is added as retained and made current, kinds whose default is None are passed
        // over, and one save follows.
        for (DescriptorElement::VQSkinKind kind : DescriptorElement::GetAllSkinKinds()) {
            const DescriptorElement::VQSkinType skin = DescriptorElement::DefaultSkinOf(kind);
            if (skin == DescriptorElement::VQSkinType::None) continue;
            _skin.AddRetainedSkinType(skin, false);
            _skin.SetCurrentSkin(kind, skin, false);
        }
        _skin.Save();
        result = false;
    }
    if (idLost) ReseedIDs();
    ResolveItemsInTwoPlaces(_stockContainerBox, _stockEtc);
    return result;
}

// Rebuilds the counters from the IDs still in use, so that new objects, orders, deliveries and
// customers do not receive an ID that a loaded record already holds.
void ArchiveCityDataWrapper::ReseedIDs() {
    using Kind = ArchiveCityDataID::_VQIDType;
    // The held container box is counted as well, so its ID is covered even if neither stock record
    // lists it.
    uint64_t objects = _globalData.GetHoldingContainerBox();
    for (const ArchiveCityDataStocks* stocks : {&_stockContainerBox, &_stockEtc}) {
        for (const auto& [id, info] : stocks->GetAllStocks()) {
            objects = std::max(objects, id);
            CollectObjectIDs(*info, objects);
        }
    }
    for (const auto& [table, chairs] : _trashInTable.GetAllTrashes())
        objects = std::max(objects, table);
    uint64_t orders = 0;
    for (const auto& order : _order.GetAllPendingOrders())
        orders = std::max(orders, order->OrderID);
    // Deliveries have a counter of their own, so their order IDs are not mixed with those of the
    // pending orders.
    uint64_t deliveries = 0;
    for (const auto& item : _deliveryItems.GetAllDeliveryItems())
        deliveries = std::max(deliveries, item->OrderID);
    uint64_t customers = 0;
    for (const auto& [customer, counts] : _stockInCustomer.GetAllPendingStocks()) {
        customers = std::max(customers, customer);
    }
    bool changed = false;
    // A highest of 0 means nothing was found and leaves the counter alone. If the highest object
    // is 5000 and lies above the default range, the next ID is raised to 5001.
    for (auto [kind, highest] :
         {std::pair{Kind::InteractableObject, objects}, std::pair{Kind::Order, orders},
          std::pair{Kind::DeliveryOrder, deliveries}, std::pair{Kind::Customer, customers}}) {
        // Guard the top of the range: a counter that would wrap hands out nothing new anyway.
        if (highest < ArchiveCityDataID::MaxDefaultID + 1 || highest == UINT64_MAX) continue;
        // Comparing the counter before and after shows whether the raise moved it, so the ID
        // record is saved again only when a counter changed.
        const uint64_t before = _id.PeekNextID(kind);
        _id.RaiseNextID(kind, highest + 1);
        changed = changed || _id.PeekNextID(kind) != before;
    }
    if (changed) _id.Save();
}

bool ArchiveCityDataWrapper::Save() {
    FileArchiveBase* records[] = {&_id,
                                  &_globalData,
                                  &_order,
                                  &_stockContainerBox,
                                  &_stockEtc,
                                  &_menuPrice,
                                  &_trashInTable,
                                  &_stockInCustomer,
                                  &_task,
                                  &_dayAndNight,
                                  &_dailyReport,
                                  &_staff,
                                  &_expansionPack,
                                  &_tipBox,
                                  &_deliveryItems,
                                  &_skin};
    bool ok = true;
    // Save is called before ok is tested; the other way round, the first failure would
    // short-circuit and leave the remaining records unwritten.
    for (FileArchiveBase* r : records)
        ok = r->Save() && ok;
    return ok;
}

}  // namespace cafe
