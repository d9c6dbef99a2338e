#pragma once
// The saved form of one cafe object (furniture, machine, decoration, container box) or, nested
// in a plate container's record, of one plate with the stock lying on it.
#include <memory>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/OrderedMap.h"
#include "game/core/util/VQTransformValue.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class VQDataTypeInteractableInfo {
public:
    using VQType = VQInteractableType::VQType;
    using InfoPtr = std::shared_ptr<VQDataTypeInteractableInfo>;
    // A record without children or plates.
    static constexpr size_t kMinStoredSize = 86;
    // Objects hold plates; plates hold no plates of their own.
    static constexpr int kMaxNestingDepth = 2;

    eng::Vector3 Position() const { return _transformValue.OriginalPosition; }
    void SetPosition(eng::Vector3 p) { _transformValue.OriginalPosition = p; }
    eng::Quaternion Rotation() const { return _transformValue.OriginalRotation; }
    void SetRotation(eng::Quaternion q) { _transformValue.OriginalRotation = q; }
    eng::Vector3 LocalScale() const { return _transformValue.OriginalScale; }
    void SetLocalScale(eng::Vector3 s) { _transformValue.OriginalScale = s; }
    const VQTransformValue& TransformValue() const { return _transformValue; }

    bool OnSave(eng::BinaryWriter& writer) const;
    bool OnLoad(eng::BinaryReader& reader) { return LoadAtDepth(reader, 1); }

    int childCount() const { return int(_childIDs.size()); }
    uint64_t ChildIDOf(int index) const;
    void PushChildID(uint64_t id) { _childIDs.push_back(id); }
    uint64_t PopupChildID();
    const std::vector<uint64_t>& ChildIDs() const { return _childIDs; }
    // Drops the stock past what the object's layout holds: a box's own space, a plate's slots
    // for the stock on it (`plateCapacityOf` gives them; 0 when unknown). True when all fitted.
    bool TrimToLayout(int (*plateCapacityOf)(VQInteractableType::VQType stock));

    int GetPlateCount() const { return int(_plateData.Count()); }
    VQDataTypeInteractableInfo* GetPlateData(int plateIndex) const;
    VQType GetPlateSelfType(int plateIndex) const;
    VQType GetPlateStockType(int plateIndex) const;
    void SetPlateStockType(int plateIndex, VQType type);
    int GetPlateStockItemCount(int plateIndex) const;
    uint64_t GetPlateStockItemIDOf(int plateIndex, int itemIndex) const;
    void PushPlateStockItemID(int plateIndex, uint64_t plateItemID);
    uint64_t PopupPlateStockItemID(int plateIndex);
    bool AddNewPlateItemInfo(int index, InfoPtr info);
    const eng::OrderedMap<int32_t, InfoPtr>& PlateData() const { return _plateData; }

    uint64_t ItemID = 0;
    VQType SelfType = VQType::None;
    VQType StockInPlate = VQType::None;
    VQType ChildType = VQType::None;
    bool IsOpened = false;
    VQInteractableType::VQContainerSpaceType ContainerBoxSpaceType =
        VQInteractableType::VQContainerSpaceType::None;
    VQInteractableType::VQRotationType RotationType = VQInteractableType::VQRotationType::None;
    bool IsPlacedOnExtensionWall = false;
    int Reserved1 = 0;
    int Reserved2 = 0;
    int Reserved3 = 0;

private:
    bool LoadAtDepth(eng::BinaryReader& reader, int depth);

    std::vector<uint64_t> _childIDs;
    VQTransformValue _transformValue;
    eng::OrderedMap<int32_t, InfoPtr> _plateData;
};

}  // namespace cafe
