#pragma once
// The cafe's physical contents: every saved object under its ID, and per beverage machine the
// cashier desks it serves. Each cafe keeps two: container boxes, and everything else.
#include <memory>
#include <vector>

#include "engine/io/OrderedMap.h"
#include "game/core/util/VQTransformValue.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"

namespace cafe {

class ArchiveCityDataStocks : public FileArchiveBase {
public:
    using VQType = VQInteractableType::VQType;
    using InfoPtr = VQDataTypeInteractableInfo::InfoPtr;
    using DeskSet = eng::OrderedMap<VQType, int32_t>;
    static constexpr int32_t kSignature = 1098162;

    const eng::OrderedMap<uint64_t, InfoPtr>& GetAllStocks() const { return _retainedStocks; }
    VQDataTypeInteractableInfo* StockOf(uint64_t id) const;
    bool HasStockItem(uint64_t stockID) const { return _retainedStocks.Contains(stockID); }
    bool AddNewStock(InfoPtr info, bool updateArchive);
    bool AddOrUpdateStock(InfoPtr info, bool updateArchive);
    bool RemoveStockItem(uint64_t stockID, bool updateArchive);
    bool SetChildType(uint64_t stockID, VQType type, bool updateArchive);
    VQType GetChildType(uint64_t stockID) const;
    uint64_t PopupChildID(uint64_t stockID, bool updateArchive);
    int GetChildCount(uint64_t stockID) const;
    bool SetTransformValue(uint64_t stockID, const VQTransformValue& tv, bool updateArchive);
    bool GetTransformValue(uint64_t stockID, VQTransformValue& tv) const;
    bool SetIsOpened(uint64_t stockID, bool opened, bool updateArchive);
    bool GetIsOpened(uint64_t stockID) const;
    bool AddItemInPlate(uint64_t containerID, int plateIndex, VQType type, uint64_t addItemID,
                        bool updateArchive);
    bool ConsumeItemCountInPlace(uint64_t containerID, int plateIndex, VQType type, bool updateArchive);
    // Spreads the IDs over accepting plates in map order; placed IDs leave newItemIDs, the rest
    // stay in it.
    void AddItemsInRandomPlate(VQType type, std::vector<uint64_t>& newItemIDs, bool updateArchive);
    // How many more of `type` the plates that take it hold now: what AddItemsInRandomPlate can
    // place.
    int FreePlateSlotsFor(VQType type) const;
    // The slots of one plate for `type`; 0 without the designer tables.
    static int PlateCapacityOf(VQType stock);
    // Empty when no box matches.
    std::vector<uint64_t> GetContainerBoxes(bool includeBoxWithItems, bool includeEmptyBox) const;
    int GetTotalDecoratorCount() const;
    float GetAdditionalTipPercentage() const;

    void BeverageMachine_AddConnectedCashierDesk(uint64_t idBeverageMachine, VQType cashierDeskType,
                                                 bool updateArchive);
    const DeskSet* BeverageMachine_GetAllWorkingCashierDesk(uint64_t idBeverageMachine) const;
    void BeverageMachine_RemoveConnectedCashierDesk(uint64_t idBeverageMachine, VQType cashierDeskType,
                                                    bool updateArchive);
    void BeverageMachine_Remove(uint64_t idBeverageMachine, bool updateArchive);
    const eng::OrderedMap<uint64_t, DeskSet>& GetAllBeverageMachineDesks() const {
        return _beverageMachineCashierDesk;
    }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    void SaveIf(bool save) {
        if (save) Save();
    }

    int32_t _signature = kSignature;
    int32_t _version = 1;
    eng::OrderedMap<uint64_t, InfoPtr> _retainedStocks;
    eng::OrderedMap<uint64_t, DeskSet> _beverageMachineCashierDesk;
};

}  // namespace cafe
