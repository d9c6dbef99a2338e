/*
 * Changes and stores the cafe-wide state. The setters alter a field or map in memory and then save
 * if the caller asks, and several of them refuse a change and skip the save. Customer capacity and
 * level requirements are not stored but worked out from the static tables and the balancing
 * formulas. Loading and saving must go through the fields in the same order, since the records
 * carry no field names.
 */
#include "game/data/archive/cafe/ArchiveCityDataGlobal.h"

#include "game/core/helpers/AfxNumberBalancing.h"
#include "game/data/archive/framework/ArchiveCodec.h"
#include "game/data/archive/framework/ArchiveLinks.h"

namespace cafe {

void ArchiveCityDataGlobal::SetHoldingContainerBox(uint64_t id, bool updateArchive) {
    _holdingContainerBox = id;
    SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::SetCafeOpened(bool isOpened, bool updateArchive) {
    _isCafeOpened = isOpened;
    SaveIf(updateArchive);
}

bool ArchiveCityDataGlobal::CafeService_SetOpened(VQCafeServiceType serviceType, bool updateArchive) {
    // None is refused so that it never becomes a key and counts as an opened service.
    if (serviceType == VQCafeServiceType::None) return false;
    _openedCafeService.Set(serviceType, 1);
    SaveIf(updateArchive);
    return true;
}

int ArchiveCityDataGlobal::GetMaximumCustomerInCafe() const {
    const IArchiveStaticLookup* tables = ArchiveLinks::StaticLookup();
    if (!tables) return 0;
    // With a base of 10, 2 extra customers per level and section level 3, the result is 10 + 3 * 2
    // = 16.
    return tables->MaximumCustomerInCafe() + _cafeSectionLevel * tables->ExtraCustomerCountPerSectionLevel();
}

bool ArchiveCityDataGlobal::SetCurrentCafeSectionLevel(int newLevel, bool updateArchive) {
    // The level can only rise here: at level 2, a call with 2 or 1 returns false and saves
    // nothing, while 3 is taken.
    if (newLevel <= _cafeSectionLevel) return false;
    _cafeSectionLevel = newLevel;
    SaveIf(updateArchive);
    return true;
}

void ArchiveCityDataGlobal::AddProvidedDefaultStockCount(VQType type, int count, bool updateArchive) {
    // When TryAdd returns false there is nothing new to store, so the save is skipped even if
    // asked for.
    if (_defaultStocks.TryAdd(type, count)) SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::CafeLevel_SetCurrentLevel(int level, bool upgradeArchive) {
    _currentCafeLevel = level;
    SaveIf(upgradeArchive);
}

void ArchiveCityDataGlobal::CafeLevel_SetCurrentExp(float exp, bool upgradeArchive) {
    _currentExp = exp;
    SaveIf(upgradeArchive);
}

// Spends experience level by level and carries the rest over. At level 1 with 250 experience, if
// level 2 needs 100 and level 3 needs 120, the cafe reaches level 3 with 30 left.
bool ArchiveCityDataGlobal::CafeLevel_AddAndTryToUpgrade(float exp, bool upgradeArchive, int& cafeLevel) {
    _currentExp += exp;
    float need = AfxNumberBalancing::CafeLevel_GetExpToCafeUpgrade(_currentCafeLevel + 1);
    // Must be taken before the loop, which lowers _currentExp and moves need on to the next level.
    const bool upgraded = _currentExp >= need;
    // A requirement of 0 or less (or a NaN experience) would never let the loop end.
    while (_currentExp >= need && need > 0) {
        ++_currentCafeLevel;
        _currentExp -= need;
        need = AfxNumberBalancing::CafeLevel_GetExpToCafeUpgrade(_currentCafeLevel + 1);
    }
    cafeLevel = _currentCafeLevel;
    SaveIf(upgradeArchive);
    return upgraded;
}

// The kind is checked again here because loading puts keys into the map without that test.
bool ArchiveCityDataGlobal::CashierDesk_IsOpened(VQType type) const {
    return VQInteractableType::IsInteractableKindCashierDesk(type) && _openedCashierDesk.Contains(type);
}

void ArchiveCityDataGlobal::CashierDesk_SetOpened(VQType type, bool updateArchive) {
    if (!VQInteractableType::IsInteractableKindCashierDesk(type)) return;
    _openedCashierDesk.Set(type, 0);
    SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::CashierDesk_SetNotOpened(VQType type, bool updateArchive) {
    // Closing a desk that is not in the map does not cause a save.
    if (_openedCashierDesk.Remove(type)) SaveIf(updateArchive);
}

void ArchiveCityDataGlobal::_OnClear() {
    _currentCafeLevel = 1;
    _currentExp = 0;
    _holdingContainerBox = 0;
    _isCafeOpened = false;
    _cafeSectionLevel = 0;
    _openedCafeService.Clear();
    _defaultStocks.Clear();
    _openedCashierDesk.Clear();
}

bool ArchiveCityDataGlobal::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!r.ReadInt32(_currentCafeLevel) || !r.ReadFloat(_currentExp) || !r.ReadUInt64(_holdingContainerBox) ||
        !r.ReadBool(_isCafeOpened) || !r.ReadInt32(_cafeSectionLevel)) {
        return false;
    }
    if (!ArchiveCodec::GetMap(r, _openedCafeService) || !ArchiveCodec::GetMap(r, _defaultStocks) ||
        !ArchiveCodec::GetMap(r, _openedCashierDesk)) {
        return false;
    }
    // The marker tells whether the reserved bytes follow: after 0 the load ends successfully
    // without them, and after another value they must be readable.
    int32_t marker = 0;
    if (!r.ReadInt32(marker)) return false;
    return marker == 0 || ArchiveCodec::GetAll(r, _reservedBytes);
}

bool ArchiveCityDataGlobal::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    w.WriteInt32(_currentCafeLevel);
    w.WriteFloat(_currentExp);
    w.WriteUInt64(_holdingContainerBox);
    w.WriteBool(_isCafeOpened);
    w.WriteInt32(_cafeSectionLevel);
    ArchiveCodec::PutMap(w, _openedCafeService);
    ArchiveCodec::PutMap(w, _defaultStocks);
    ArchiveCodec::PutMap(w, _openedCashierDesk);
    // Announces the reserved bytes to _OnLoad; writing 0 here would make it stop before them.
    w.WriteInt32(1);
    ArchiveCodec::PutAll(w, _reservedBytes);
    WriteReserved(w, 3);
    return true;
}

}  // namespace cafe
