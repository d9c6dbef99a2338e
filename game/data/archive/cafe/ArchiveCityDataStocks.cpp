/*
 * Holds the cafe's placed objects by item ID, with their child item IDs and plates, and the links
 * from beverage machines to cashier desks. Lookups go through StockOf, whose null result turns
 * into false, 0 or None in the methods built on it. Goods are put on plates one at a time by
 * AddItemInPlate or in bulk by AddItemsInRandomPlate, and FreePlateSlotsFor tells beforehand how
 * many would fit in bulk. Capacity and storage rules come from the static tables, which may be
 * absent. A save writes objects first and machine links second, and the load expects that order.
 */
#include "game/data/archive/cafe/ArchiveCityDataStocks.h"

#include "game/data/archive/framework/ArchiveCodec.h"
#include "game/data/archive/framework/ArchiveLinks.h"
#include <algorithm>
#include <limits>

#include "game/data/archive/framework/ArchiveCodec.h"
#include "game/data/archive/framework/ArchiveLinks.h"

namespace cafe {

// The map's shared pointer keeps the object alive; the raw pointer goes stale once the entry is
// removed or replaced, unless someone else shares it.
VQDataTypeInteractableInfo* ArchiveCityDataStocks::StockOf(uint64_t id) const {
    const InfoPtr* p = _retainedStocks.Find(id);
    return p ? p->get() : nullptr;
}

bool ArchiveCityDataStocks::AddNewStock(InfoPtr info, bool updateArchive) {
    // An ID already present is refused and the existing object kept; AddOrUpdateStock replaces it
    // instead.
    if (!info || _retainedStocks.Contains(info->ItemID)) return false;
    return AddOrUpdateStock(std::move(info), updateArchive);
}

bool ArchiveCityDataStocks::AddOrUpdateStock(InfoPtr info, bool updateArchive) {
    if (!info) return false;
    // Read the ID before info is moved into the map; afterwards info is null.
    const uint64_t id = info->ItemID;
    _retainedStocks.Set(id, std::move(info));
    SaveIf(updateArchive);
    return true;
}

bool ArchiveCityDataStocks::RemoveStockItem(uint64_t stockID, bool updateArchive) {
    const VQDataTypeInteractableInfo* info = StockOf(stockID);
    if (!info) return false;
    // The type is taken before the removal, which may destroy the object info points to.
    const bool machine = VQInteractableType::IsInteractableKindBeverageMachine(info->SelfType);
    _retainedStocks.Remove(stockID);
    // Otherwise the desk links would outlive the machine and be saved without it.
    if (machine) _beverageMachineCashierDesk.Remove(stockID);
    SaveIf(updateArchive);
    return true;
}

bool ArchiveCityDataStocks::SetChildType(uint64_t stockID, VQType type, bool updateArchive) {
    VQDataTypeInteractableInfo* info = StockOf(stockID);
    if (!info) return false;
    info->ChildType = type;
    SaveIf(updateArchive);
    return true;
}

VQInteractableType::VQType ArchiveCityDataStocks::GetChildType(uint64_t stockID) const {
    const VQDataTypeInteractableInfo* info = StockOf(stockID);
    return info ? info->ChildType : VQType::None;
}

uint64_t ArchiveCityDataStocks::PopupChildID(uint64_t stockID, bool updateArchive) {
    VQDataTypeInteractableInfo* info = StockOf(stockID);
    if (!info) return 0;
    const uint64_t id = info->PopupChildID();
    SaveIf(updateArchive);
    return id;
}

int ArchiveCityDataStocks::GetChildCount(uint64_t stockID) const {
    const VQDataTypeInteractableInfo* info = StockOf(stockID);
    return info ? info->childCount() : 0;
}

bool ArchiveCityDataStocks::SetTransformValue(uint64_t stockID, const VQTransformValue& tv,
                                              bool updateArchive) {
    VQDataTypeInteractableInfo* info = StockOf(stockID);
    if (!info) return false;
    info->SetPosition(tv.OriginalPosition);
    info->SetRotation(tv.OriginalRotation);
    info->SetLocalScale(tv.OriginalScale);
    SaveIf(updateArchive);
    return true;
}

bool ArchiveCityDataStocks::GetTransformValue(uint64_t stockID, VQTransformValue& tv) const {
    const VQDataTypeInteractableInfo* info = StockOf(stockID);
    if (!info) {
        // The output is reset on failure, so a reused variable does not carry the previous
        // object's transform.
        tv = VQTransformValue{};
        return false;
    }
    tv.OriginalPosition = info->Position();
    tv.OriginalRotation = info->Rotation();
    tv.OriginalScale = info->LocalScale();
    return true;
}

bool ArchiveCityDataStocks::SetIsOpened(uint64_t stockID, bool opened, bool updateArchive) {
    VQDataTypeInteractableInfo* info = StockOf(stockID);
    if (!info) return false;
    info->IsOpened = opened;
    SaveIf(updateArchive);
    return true;
}

bool ArchiveCityDataStocks::GetIsOpened(uint64_t stockID) const {
    const VQDataTypeInteractableInfo* info = StockOf(stockID);
    return info && info->IsOpened;
}

bool ArchiveCityDataStocks::AddItemInPlate(uint64_t containerID, int plateIndex, VQType type,
                                           uint64_t addItemID, bool updateArchive) {
    if (type == VQType::None) return false;
    VQDataTypeInteractableInfo* container = StockOf(containerID);
    if (!container) return false;
    VQDataTypeInteractableInfo* plate = container->GetPlateData(plateIndex);
    if (!plate) return false;
    // An empty plate takes the new type whatever it held before. With children on it, a different
    // type is refused, which keeps one kind per plate. Capacity is not tested here, so the caller
    // does that; PlateCapacityOf gives the number.
    if (plate->childCount() == 0) {
        plate->StockInPlate = type;
    } else if (plate->StockInPlate != type) {
        return false;
    }
    plate->PushChildID(addItemID);
    SaveIf(updateArchive);
    return true;
}

bool ArchiveCityDataStocks::ConsumeItemCountInPlace(uint64_t containerID, int plateIndex, VQType type,
                                                    bool updateArchive) {
    if (type == VQType::None) return false;
    VQDataTypeInteractableInfo* container = StockOf(containerID);
    if (!container) return false;
    VQDataTypeInteractableInfo* plate = container->GetPlateData(plateIndex);
    // A type left set on an empty plate does not count as stock, hence the child count test beside
    // the type test.
    if (!plate || plate->childCount() == 0 || plate->StockInPlate != type) return false;
    if (plate->PopupChildID() == 0) return false;
    SaveIf(updateArchive);
    return true;
}

void ArchiveCityDataStocks::AddItemsInRandomPlate(VQType type, std::vector<uint64_t>& newItemIDs,
                                                  bool updateArchive) {
    if (type == VQType::None || newItemIDs.empty()) return;
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    size_t next = 0;  // IDs before this index are placed
    // Without static tables nothing is placed and the caller gets the whole list back.
    if (tables) {
        const int capacity = VQInteractableType::ContainableCountOf(tables->GetSpaceTypeOf(type));
        // Despite the name, plates are filled in map order and then by plate index. With a
        // capacity of 6, a plate holding 4 of the type, an empty one after it and 9 new IDs, 2 go
        // on the first, 6 on the second and 1 is left over.
        for (auto& [id, info] : _retainedStocks) {
            if (next >= newItemIDs.size()) break;
            if (!VQInteractableType::IsInteractableKindInventoryPlateContainer(info->SelfType)) continue;
            const int plates = info->GetPlateCount();
            for (int p = 0; p < plates && next < newItemIDs.size(); ++p) {
                VQDataTypeInteractableInfo* plate = info->GetPlateData(p);
                if (!plate || !tables->CanPlaceInStorage(type, plate->SelfType)) continue;
                // A plate that is empty or has no type set is claimed for this type; one holding
                // another type is passed over.
                if (plate->childCount() > 0 && plate->StockInPlate != VQType::None) {
                    if (plate->StockInPlate != type) continue;
                } else {
                    plate->StockInPlate = type;
                }
                while (plate->childCount() < capacity && next < newItemIDs.size()) {
                    plate->PushChildID(newItemIDs[next++]);
                }
            }
        }
    }
    // Placed IDs leave the front of the list, so what remains in it is what found no room.
    newItemIDs.erase(newItemIDs.begin(), newItemIDs.begin() + std::ptrdiff_t(next));
    SaveIf(updateArchive);
}

std::vector<uint64_t> ArchiveCityDataStocks::GetContainerBoxes(bool includeBoxWithItems,
                                                               bool includeEmptyBox) const {
    std::vector<uint64_t> out;
    for (const auto& [id, info] : _retainedStocks) {
        if (!VQInteractableType::IsInteractableKindContainerBox(info->SelfType)) continue;
        const bool hasItems = info->childCount() > 0;
        if ((hasItems && includeBoxWithItems) || (!hasItems && includeEmptyBox)) out.push_back(id);
    }
    return out;
}

int ArchiveCityDataStocks::GetTotalDecoratorCount() const {
    int n = 0;
    for (const auto& [id, info] : _retainedStocks) {
        if (VQInteractableType::IsInteractableKindInventoryDecorator(info->SelfType)) ++n;
    }
    return n;
}

float ArchiveCityDataStocks::GetAdditionalTipPercentage() const {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    if (!tables) return 0;
    float sum = 0;
    for (const auto& [id, info] : _retainedStocks) {
        if (!VQInteractableType::IsInteractableKindInventoryDecorator(info->SelfType)) continue;
        // Each decorator object counts, so two of the same type add their tip twice; a type
        // without a table row adds nothing.
        if (const auto row = tables->InventoryInfoItemOf(info->SelfType)) sum += row->CustomerAdditionalTip;
    }
    // The rows hold percent and the result is a fraction: 5 and 2.5 sum to 7.5 and give 0.075.
    return sum * 0.01f;
}

void ArchiveCityDataStocks::BeverageMachine_AddConnectedCashierDesk(uint64_t idBeverageMachine,
                                                                    VQType cashierDeskType,
                                                                    bool updateArchive) {
    // The inner map serves as a set of desks: the key matters and the 0 is filler. A machine
    // without an entry gets one here.
    _beverageMachineCashierDesk[idBeverageMachine].Set(cashierDeskType, 0);
    SaveIf(updateArchive);
}

const ArchiveCityDataStocks::DeskSet* ArchiveCityDataStocks::BeverageMachine_GetAllWorkingCashierDesk(
    uint64_t idBeverageMachine) const {
    return _beverageMachineCashierDesk.Find(idBeverageMachine);
}

void ArchiveCityDataStocks::BeverageMachine_RemoveConnectedCashierDesk(uint64_t idBeverageMachine,
                                                                       VQType cashierDeskType,
                                                                       bool updateArchive) {
    DeskSet* desks = _beverageMachineCashierDesk.Find(idBeverageMachine);
    if (!desks || !desks->Remove(cashierDeskType)) return;
    // Drops the machine with its last desk, so BeverageMachine_GetAllWorkingCashierDesk returns
    // null and not an empty set.
    if (desks->Empty()) _beverageMachineCashierDesk.Remove(idBeverageMachine);
    SaveIf(updateArchive);
}

void ArchiveCityDataStocks::BeverageMachine_Remove(uint64_t idBeverageMachine, bool updateArchive) {
    if (_beverageMachineCashierDesk.Remove(idBeverageMachine)) SaveIf(updateArchive);
}

void ArchiveCityDataStocks::_OnClear() {
    _retainedStocks.Clear();
    _beverageMachineCashierDesk.Clear();
}

int ArchiveCityDataStocks::PlateCapacityOf(VQType stock) {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    return tables ? VQInteractableType::ContainableCountOf(tables->GetSpaceTypeOf(stock)) : 0;
}

namespace {

// The free slots for `type` on the plates that take it (each plate empty or holding `type`).
int FreeSlots(const eng::OrderedMap<uint64_t, std::shared_ptr<VQDataTypeInteractableInfo>>& stocks,
              VQInteractableType::VQType type) {
    // The plate tests must stay the same as in AddItemsInRandomPlate; if they drift apart, the
    // slot count no longer tells how many items that method will place.
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    if (!tables || type == VQInteractableType::VQType::None) return 0;
    const int capacity = ArchiveCityDataStocks::PlateCapacityOf(type);
    int64_t slots = 0;
    for (const auto& [id, info] : stocks) {
        if (!VQInteractableType::IsInteractableKindInventoryPlateContainer(info->SelfType)) continue;
        for (int p = 0; p < info->GetPlateCount(); ++p) {
            const VQDataTypeInteractableInfo* plate = info->GetPlateData(p);
            if (!plate || !tables->CanPlaceInStorage(type, plate->SelfType)) continue;
            if (plate->childCount() > 0 && plate->StockInPlate != VQInteractableType::VQType::None &&
                plate->StockInPlate != type)
                continue;
            // An overfull plate counts as 0 and does not eat into the others' room: with capacity
            // 6, plates holding 4 and 8 give 2 slots, not 0.
            slots += std::max(0, capacity - plate->childCount());
        }
    }
    // Summed in 64 bits and capped, so the conversion to int cannot overflow.
    return int(std::min<int64_t>(slots, std::numeric_limits<int>::max()));
}

}  // namespace

int ArchiveCityDataStocks::FreePlateSlotsFor(VQType type) const {
    return FreeSlots(_retainedStocks, type);
}

bool ArchiveCityDataStocks::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    const bool objects = r.ReadItems(VQDataTypeInteractableInfo::kMinStoredSize, [&](eng::BinaryReader& in) {
        auto info = std::make_shared<VQDataTypeInteractableInfo>();
        if (!info->OnLoad(in)) return false;
        // Stock past the layout's slots never fitted there; it is dropped and reported.
        Accept(info->TrimToLayout(&PlateCapacityOf), "stock past its layout");
        // Should two stored objects share an ID, the later one replaces the earlier.
        const uint64_t id = info->ItemID;
        _retainedStocks.Set(id, std::move(info));
        return true;
    });
    if (!objects) return false;
    // At least 12 bytes per link: an 8-byte machine ID and the 4-byte count of its desk map.
    return r.ReadItems(8 + 4, [&](eng::BinaryReader& in) {
        uint64_t machine = 0;
        DeskSet desks;
        if (!in.ReadUInt64(machine) || !ArchiveCodec::GetMap(in, desks)) return false;
        // A machine saved without desks is skipped, in keeping with
        // BeverageMachine_RemoveConnectedCashierDesk.
        if (!desks.Empty()) _beverageMachineCashierDesk.Set(machine, std::move(desks));
        return true;
    });
}

bool ArchiveCityDataStocks::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(int32_t(_retainedStocks.Count()));
    for (const auto& [id, info] : _retainedStocks)
        info->OnSave(w);
    // The links follow the objects after a count of their own; the second ReadItems in _OnLoad
    // starts here.
    w.WriteInt32(int32_t(_beverageMachineCashierDesk.Count()));
    for (const auto& [machine, desks] : _beverageMachineCashierDesk) {
        w.WriteUInt64(machine);
        ArchiveCodec::PutMap(w, desks);
    }
    WriteReserved(w, 5);
    return true;
}

}  // namespace cafe
