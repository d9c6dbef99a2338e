/*
 * Holds the cafe's overall progress as plain fields and three maps, with getters that read memory
 * only and setters that take a flag for saving. In the service and desk maps the key alone carries
 * the meaning, while in the stock map the value is a count. Level and experience can be set
 * directly or advanced together through CafeLevel_AddAndTryToUpgrade, which keeps the two in step.
 */
#pragma once
// The cafe's level and experience, carried box, open flag, sections, services, default stock
// already provided and opened cashier desks.
#include "engine/io/OrderedMap.h"
#include "game/data/archive/framework/FileArchiveBase.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class ArchiveCityDataGlobal : public FileArchiveBase {
public:
    using VQType = VQInteractableType::VQType;
    using VQCafeServiceType = DescriptorElement::VQCafeServiceType;
    static constexpr int32_t kSignature = 1210161;

    void SetHoldingContainerBox(uint64_t id, bool updateArchive);
    void ClearHoldingContainerBox(bool updateArchive) { SetHoldingContainerBox(0, updateArchive); }
    uint64_t GetHoldingContainerBox() const { return _holdingContainerBox; }

    bool IsCafeOpened() const { return _isCafeOpened; }
    void SetCafeOpened(bool isOpened, bool updateArchive);

    // Tests for the key and ignores the stored value, so writing 0 for a service would not close
    // it.
    bool CafeService_IsOpened(VQCafeServiceType serviceType) const {
        return _openedCafeService.Contains(serviceType);
    }
    bool CafeService_SetOpened(VQCafeServiceType serviceType, bool updateArchive);
    const eng::OrderedMap<VQCafeServiceType, int32_t>& CafeService_GetAllOpenedService() const {
        return _openedCafeService;
    }

    // 0 without the designer tables.
    int GetMaximumCustomerInCafe() const;
    int GetCurrentCafeSectionLevel() const { return _cafeSectionLevel; }
    bool SetCurrentCafeSectionLevel(int newLevel, bool updateArchive);
    // Does not depend on GetCurrentCafeSectionLevel, which still matters for the customer limit.
    bool IsSectionOwned(int /*sectionLevel*/) const { return true; }

    // A type with no entry reads as 0, so callers need not check for it first.
    int GetProvidedDefaultStockCount(VQType type) const { return _defaultStocks.GetOr(type, 0); }
    void AddProvidedDefaultStockCount(VQType type, int count, bool updateArchive);

    int CafeLevel_GetCurrentLevel() const { return _currentCafeLevel; }
    void CafeLevel_SetCurrentLevel(int level, bool upgradeArchive);
    float CafeLevel_GetCurrentExp() const { return _currentExp; }
    void CafeLevel_SetCurrentExp(float exp, bool upgradeArchive);
    // Writes the resulting level to cafeLevel whether or not an upgrade took place.
    bool CafeLevel_AddAndTryToUpgrade(float exp, bool upgradeArchive, int& cafeLevel);

    bool CashierDesk_IsOpened(VQType type) const;
    void CashierDesk_SetOpened(VQType type, bool updateArchive);
    void CashierDesk_SetNotOpened(VQType type, bool updateArchive);
    // Counts the keys in the map without testing their kind, unlike CashierDesk_IsOpened.
    int CashierDesk_GetOpenedCount() const { return int(_openedCashierDesk.Count()); }

protected:
    void _OnClear() override;
    bool _OnLoad(eng::BinaryReader& reader) override;
    bool _OnSave(eng::BinaryWriter& writer) override;

private:
    // Lets several setters run with false and a last one with true, so the archive is written
    // once.
    void SaveIf(bool save) {
        if (save) Save();
    }

    int32_t _signature = kSignature;
    int32_t _version = 1;
    int32_t _currentCafeLevel = 1;
    float _currentExp = 0;
    // 0 means that no box is held, so it cannot serve as the ID of a real box.
    uint64_t _holdingContainerBox = 0;
    bool _isCafeOpened = false;
    // Starts at 0, where GetMaximumCustomerInCafe adds no extra customers.
    int32_t _cafeSectionLevel = 0;
    eng::OrderedMap<VQCafeServiceType, int32_t> _openedCafeService;
    eng::OrderedMap<VQType, int32_t> _defaultStocks;
    eng::OrderedMap<VQType, int32_t> _openedCashierDesk;
    // Behind the extension marker; read back and written again as read.
    bool _reservedBytes[7] = {};
};

}  // namespace cafe
