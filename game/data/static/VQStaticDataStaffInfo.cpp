/*
 * Answers staff questions from a map keyed by staff type, with a neutral fallback when the type
 * has no row. SetRows drops the map and only InitializeData builds it, so until that runs again
 * every getter returns its fallback. The getters share _Find, and levels count from 1 while the
 * upgrade list counts from 0.
 */
#include "game/data/static/VQStaticDataStaffInfo.h"

namespace cafe {

void VQStaticDataStaffInfo::SetRows(std::vector<std::optional<Row>> rows) {
    _staffInfo = std::move(rows);
    _staffCache.reset();
}

void VQStaticDataStaffInfo::InitializeData() {
    // A second call does nothing until SetRows resets the map.
    if (_staffCache) return;
    _staffCache.emplace();
    for (const auto& row : _staffInfo) {
        if (!row) break;
        _staffCache->try_emplace(row->StaffType, *row);
    }
}

const VQStaticDataStaffInfo::Row* VQStaticDataStaffInfo::_Find(VQStaffType type) const {
    // Const lookups do not build the map; before InitializeData every type counts as unknown.
    if (!_staffCache) return nullptr;
    auto it = _staffCache->find(type);
    return it == _staffCache->end() ? nullptr : &it->second;
}

std::string VQStaticDataStaffInfo::IconOfStaff(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? row->SpriteStaffIcon : std::string();
}

int VQStaticDataStaffInfo::UnlockCafeLevelOf(VQStaffType type) const {
    const Row* row = _Find(type);
    // An unknown type counts as unlocked from level 1.
    return row ? row->UnlockCafeLevel : 1;
}

int VQStaticDataStaffInfo::UnlockSectionOf(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? row->UnlockSection : 0;
}

int VQStaticDataStaffInfo::GetStaffMaxFreeHireCount(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? row->MaxFreeTrialCount : 0;
}

int VQStaticDataStaffInfo::PermanantHirePriceOf(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? row->PermanantHireEnergyPrice : 0;
}

int VQStaticDataStaffInfo::TemporaryHirePriceOf(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? row->TemporaryHireEnergyPrice : 0;
}

float VQStaticDataStaffInfo::UpgradingPriceOf(VQStaffType type, int upgradeLevel) const {
    const Row* row = _Find(type);
    // The size is cast to int so that the comparison stays signed; with three entries, levels 1 to
    // 3 pass.
    if (row == nullptr || upgradeLevel < 1 || upgradeLevel > static_cast<int>(row->UpgradeInfo.size()))
        return 0.f;
    return row->UpgradeInfo[static_cast<size_t>(upgradeLevel - 1)].UpgradePrice;
}

int VQStaticDataStaffInfo::GetMaxUpgradeLevelOf(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? static_cast<int>(row->UpgradeInfo.size()) : 0;
}

float VQStaticDataStaffInfo::GetStaffBaseMoveSpeed(VQStaffType type) const {
    const Row* row = _Find(type);
    return row ? row->StaffBaseMoveSpeed : 1.f;
}

float VQStaticDataStaffInfo::GetActionSpeedOf(VQStaffType type, int upgradeLevel) const {
    const Row* row = _Find(type);
    // Outside the listed levels the factor is 1, which leaves a product unchanged.
    if (row == nullptr || upgradeLevel < 1 || upgradeLevel > static_cast<int>(row->UpgradeInfo.size()))
        return 1.f;
    return row->UpgradeInfo[static_cast<size_t>(upgradeLevel - 1)].StaffSpeed;
}

float VQStaticDataStaffInfo::GetStaffMoveSpeed(VQStaffType type, int upgradeLevel) const {
    const Row* row = _Find(type);
    if (row == nullptr) return 1.f;
    // A base speed of 1.5 and a level factor of 1.2 give 1.8; a level outside the list gives the
    // base speed alone.
    return GetActionSpeedOf(type, upgradeLevel) * row->StaffBaseMoveSpeed;
}

float VQStaticDataStaffInfo::GetSpeedDeltaOf(VQStaffType type, int upgradeLevel) const {
    if (upgradeLevel < 0) return 0.f;
    // Level 0 has no entry and would read as the fallback 1, so level 1 must not go through the
    // subtraction below.
    if (upgradeLevel == 1) return GetActionSpeedOf(type, 1);
    // Factors of 1.2 at level 2 and 1.5 at level 3 give level 3 a gain of 0.3.
    return GetActionSpeedOf(type, upgradeLevel) - GetActionSpeedOf(type, upgradeLevel - 1);
}

}  // namespace cafe
