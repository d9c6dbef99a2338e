/*
 * Answers icon, energy and unlock level queries per order service from a cache. InitializeData
 * must run after SetRows, which discards the cache; until then lookups find nothing.
 */
#include "game/data/static/VQStaticDataOrderAppService.h"

namespace cafe {

void VQStaticDataOrderAppService::SetRows(std::vector<std::optional<Row>> rows) {
    _serviceInfo = std::move(rows);
    _serviceInfoCache.reset();
}

void VQStaticDataOrderAppService::InitializeData() {
    // Repeated calls do nothing until SetRows resets the cache.
    if (_serviceInfoCache) return;
    _serviceInfoCache.emplace();
    for (const auto& row : _serviceInfo) {
        // With rows A, empty, B, only A can be found.
        if (!row) break;
        _serviceInfoCache->try_emplace(row->ServiceType, *row);
    }
}

const VQStaticDataOrderAppService::Row* VQStaticDataOrderAppService::_Find(VQOrderAppServiceType type) const {
    if (!_serviceInfoCache) return nullptr;
    auto it = _serviceInfoCache->find(type);
    return it == _serviceInfoCache->end() ? nullptr : &it->second;
}

std::string VQStaticDataOrderAppService::IconOfService(VQOrderAppServiceType type) const {
    const Row* row = _Find(type);
    return row ? row->SpriteServiceIcon : std::string();
}

int VQStaticDataOrderAppService::UsageEnergyOf(VQOrderAppServiceType type) const {
    const Row* row = _Find(type);
    // An unknown service costs 0, not the row default of 200.
    return row ? row->EnergyPerOne : 0;
}

int VQStaticDataOrderAppService::UnlockCafeLevelOf(VQOrderAppServiceType type) const {
    const Row* row = _Find(type);
    return row ? row->UnlockCafeLevel : 0;
}

}  // namespace cafe
