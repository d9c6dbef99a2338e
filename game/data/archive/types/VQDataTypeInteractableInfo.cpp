/*
 * Keeps an object's stock as a list of child ids and its plates as nested records of the same
 * class, found by plate index. The plate methods look the plate up through GetPlateData and then
 * work on that plate's own data, so a missing plate gives None or 0 and changes to it are dropped.
 * Saving walks the plates recursively; loading mirrors the field order and tracks the depth to
 * bound the recursion.
 */
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

// 0 stands for no such child, for a negative index as well as one past the end.
uint64_t VQDataTypeInteractableInfo::ChildIDOf(int index) const {
    return index < 0 || index >= childCount() ? 0 : _childIDs[size_t(index)];
}

// Takes the id added last, so pushes and pops work as a stack.
uint64_t VQDataTypeInteractableInfo::PopupChildID() {
    if (_childIDs.empty()) return 0;
    const uint64_t id = _childIDs.back();
    _childIDs.pop_back();
    return id;
}

// The map keeps ownership through its shared pointer; the caller gets a plain pointer to the live
// record and can change it.
VQDataTypeInteractableInfo* VQDataTypeInteractableInfo::GetPlateData(int plateIndex) const {
    const InfoPtr* p = _plateData.Find(plateIndex);
    return p ? p->get() : nullptr;
}

VQInteractableType::VQType VQDataTypeInteractableInfo::GetPlateSelfType(int plateIndex) const {
    const auto* p = GetPlateData(plateIndex);
    return p ? p->SelfType : VQType::None;
}

VQInteractableType::VQType VQDataTypeInteractableInfo::GetPlateStockType(int plateIndex) const {
    const auto* p = GetPlateData(plateIndex);
    return p ? p->StockInPlate : VQType::None;
}

void VQDataTypeInteractableInfo::SetPlateStockType(int plateIndex, VQType type) {
    if (auto* p = GetPlateData(plateIndex)) p->StockInPlate = type;
}

int VQDataTypeInteractableInfo::GetPlateStockItemCount(int plateIndex) const {
    const auto* p = GetPlateData(plateIndex);
    return p ? p->childCount() : 0;
}

uint64_t VQDataTypeInteractableInfo::GetPlateStockItemIDOf(int plateIndex, int itemIndex) const {
    const auto* p = GetPlateData(plateIndex);
    return p ? p->ChildIDOf(itemIndex) : 0;
}

void VQDataTypeInteractableInfo::PushPlateStockItemID(int plateIndex, uint64_t plateItemID) {
    if (auto* p = GetPlateData(plateIndex)) p->PushChildID(plateItemID);
}

uint64_t VQDataTypeInteractableInfo::PopupPlateStockItemID(int plateIndex) {
    auto* p = GetPlateData(plateIndex);
    return p ? p->PopupChildID() : 0;
}

bool VQDataTypeInteractableInfo::AddNewPlateItemInfo(int index, InfoPtr info) {
    // OnSave and TrimToLayout follow the plate pointers without a check, so no null may enter the
    // map.
    if (!info) return false;
    return _plateData.TryAdd(index, std::move(info));
}

bool VQDataTypeInteractableInfo::OnSave(eng::BinaryWriter& w) const {
    w.WriteUInt64(ItemID);
    w.WriteEnum(SelfType);
    w.WriteEnum(StockInPlate);
    w.WriteEnum(ChildType);
    ArchiveCodec::PutList(w, _childIDs);
    w.WriteBool(IsOpened);
    w.WriteEnum(ContainerBoxSpaceType);
    w.WriteEnum(RotationType);
    _transformValue.OnSave(w);
    w.WriteBool(IsPlacedOnExtensionWall);
    w.WriteInt32(int32_t(_plateData.Count()));
    for (const auto& [index, plate] : _plateData) {
        w.WriteInt32(index);
        plate->OnSave(w);
    }
    w.WriteInt32(Reserved1);
    w.WriteInt32(Reserved2);
    w.WriteInt32(Reserved3);
    return true;
}

bool VQDataTypeInteractableInfo::TrimToLayout(int (*plateCapacityOf)(VQInteractableType::VQType stock)) {
    // 0 means no known capacity, and the list then stays as it is.
    int capacity = 0;
    if (VQInteractableType::IsInteractableKindContainerBox(SelfType)) {
        capacity = VQInteractableType::ContainableCountOf(ContainerBoxSpaceType);
    } else if (StockInPlate != VQInteractableType::VQType::None && plateCapacityOf) {
        capacity = plateCapacityOf(StockInPlate);
    }
    bool fitted = true;
    if (capacity > 0 && _childIDs.size() > size_t(capacity)) {
        // Keeps the ids at the front: with capacity 4 and 6 ids, the last 2 go.
        _childIDs.resize(size_t(capacity));
        fitted = false;
    }
    // The call stands before fitted so that && cannot skip it; the remaining plates get trimmed
    // even after one did not fit.
    for (const auto& [index, plate] : _plateData)
        fitted = plate->TrimToLayout(plateCapacityOf) && fitted;
    return fitted;
}

// The outer object loads at depth 1 and its plates at 2, where a plate count above 0 already fails
// the reader.
bool VQDataTypeInteractableInfo::LoadAtDepth(eng::BinaryReader& r, int depth) {
    if (!r.ReadUInt64(ItemID) || !r.ReadEnum(SelfType) || !r.ReadEnum(StockInPlate) ||
        !r.ReadEnum(ChildType)) {
        return false;
    }
    if (!ArchiveCodec::GetList(r, _childIDs)) return false;
    if (!r.ReadBool(IsOpened) || !r.ReadEnum(ContainerBoxSpaceType) || !r.ReadEnum(RotationType))
        return false;
    if (!_transformValue.OnLoad(r) || !r.ReadBool(IsPlacedOnExtensionWall)) return false;
    int32_t plates = 0;
    // A plate entry takes at least 4 bytes of index plus 86 of record, so 90.
    if (!r.ReadCount(plates, 4 + kMinStoredSize)) return false;
    // Nesting past what the game writes is a damaged file, not a deeper structure.
    if (plates > 0 && depth >= kMaxNestingDepth) {
        r.Fail();
        return false;
    }
    for (int32_t i = 0; i < plates; ++i) {
        int32_t index = 0;
        if (!r.ReadInt32(index)) return false;
        auto plate = std::make_shared<VQDataTypeInteractableInfo>();
        if (!plate->LoadAtDepth(r, depth + 1)) return false;
        _plateData.Set(index, plate);
    }
    return r.ReadInt32(Reserved1) && r.ReadInt32(Reserved2) && r.ReadInt32(Reserved3);
}

}  // namespace cafe
