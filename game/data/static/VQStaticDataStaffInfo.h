#pragma once
// Hireable staff: prices, unlock conditions, walking speed and upgrade levels.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQStaticDataStaffInfo : public VQStaticDataBase {
public:
    using VQStaffType = DescriptorElement::VQStaffType;

    // Entry i describes level i + 1.
    struct VQStaticStaffInfoUpgradeData {
        float UpgradePrice = 100.f;
        float StaffSpeed = 1.f;
    };
    struct VQStaticStaffInfoData {
        VQStaffType StaffType = VQStaffType::None;
        std::string SpriteStaffIcon;
        int MaxFreeTrialCount = 0;
        int UnlockCafeLevel = 1;
        int UnlockSection = 0;
        int PermanantHireEnergyPrice = 200;
        int TemporaryHireEnergyPrice = 20;
        float StaffBaseMoveSpeed = 1.5f;
        std::vector<VQStaticStaffInfoUpgradeData> UpgradeInfo;
    };
    using Row = VQStaticStaffInfoData;

    void SetRows(std::vector<std::optional<Row>> rows);
    const std::vector<std::optional<Row>>& Rows() const { return _staffInfo; }

    // Builds the cache: the first row of a type wins and the scan stops at the first empty row.
    void InitializeData() override;

    std::string IconOfStaff(VQStaffType type) const;
    int UnlockCafeLevelOf(VQStaffType type) const;
    int UnlockSectionOf(VQStaffType type) const;
    int GetStaffMaxFreeHireCount(VQStaffType type) const;
    int PermanantHirePriceOf(VQStaffType type) const;
    int TemporaryHirePriceOf(VQStaffType type) const;
    float UpgradingPriceOf(VQStaffType type, int upgradeLevel) const;
    int GetMaxUpgradeLevelOf(VQStaffType type) const;
    float GetStaffBaseMoveSpeed(VQStaffType type) const;
    float GetActionSpeedOf(VQStaffType type, int upgradeLevel) const;
    float GetStaffMoveSpeed(VQStaffType type, int upgradeLevel) const;
    // The gain of a level over the one below; level 1's gain is its whole speed.
    float GetSpeedDeltaOf(VQStaffType type, int upgradeLevel) const;

private:
    const Row* _Find(VQStaffType type) const;

    std::vector<std::optional<Row>> _staffInfo;
    std::optional<std::unordered_map<VQStaffType, Row>> _staffCache;
};

}  // namespace cafe
