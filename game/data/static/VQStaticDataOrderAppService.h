#pragma once
// The services sold for energy in the order app.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQStaticDataOrderAppService : public VQStaticDataBase {
public:
    using VQOrderAppServiceType = DescriptorElement::VQOrderAppServiceType;

    struct VQStaticOrderServiceInfoData {
        VQOrderAppServiceType ServiceType = VQOrderAppServiceType::None;
        std::string SpriteServiceIcon;
        int EnergyPerOne = 200;
        int UnlockCafeLevel = 1;
    };
    using Row = VQStaticOrderServiceInfoData;

    void SetRows(std::vector<std::optional<Row>> rows);
    const std::vector<std::optional<Row>>& Rows() const { return _serviceInfo; }

    // First row of a service wins; the scan stops at the first empty row.
    void InitializeData() override;
    std::string IconOfService(VQOrderAppServiceType type) const;
    int UsageEnergyOf(VQOrderAppServiceType type) const;
    int UnlockCafeLevelOf(VQOrderAppServiceType type) const;

private:
    const Row* _Find(VQOrderAppServiceType type) const;

    std::vector<std::optional<Row>> _serviceInfo;
    std::optional<std::unordered_map<VQOrderAppServiceType, Row>> _serviceInfoCache;
};

}  // namespace cafe
