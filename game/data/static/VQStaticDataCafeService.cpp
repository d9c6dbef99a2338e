/*
 * Answers cost, unlock conditions and icon of a service from a map keyed by service type. SetRows
 * stores the rows and drops the map, the next lookup rebuilds it in _Find, and the getters turn a
 * null row into 0 or an empty string.
 */
#include "game/data/static/VQStaticDataCafeService.h"

namespace cafe {

void VQStaticDataCafeService::SetRows(std::vector<std::optional<Row>> rows) {
    _cafeServices = std::move(rows);
    _cafeServiceInfoCache.reset();
}

const VQStaticDataCafeService::Row* VQStaticDataCafeService::_Find(
    DescriptorElement::VQCafeServiceType serviceType) const {
    if (!_cafeServiceInfoCache) {
        _cafeServiceInfoCache.emplace();
        for (const auto& row : _cafeServices) {
            // Empty entries are skipped and a later row replaces an earlier one of the same type.
            // A row whose type was left unset counts as DriveThru, the field's default.
            if (row) (*_cafeServiceInfoCache)[row->CafeServiceType] = *row;
        }
    }
    auto it = _cafeServiceInfoCache->find(serviceType);
    return it == _cafeServiceInfoCache->end() ? nullptr : &it->second;
}

float VQStaticDataCafeService::GetOpeningCost(DescriptorElement::VQCafeServiceType serviceType) const {
    const Row* row = _Find(serviceType);
    // A 0 can mean a missing row as well as a service that costs nothing; a row left at its
    // defaults costs 2000.
    return row ? row->OpeningCost : 0.f;
}

int VQStaticDataCafeService::GetUnlockLevelOf(DescriptorElement::VQCafeServiceType serviceType) const {
    const Row* row = _Find(serviceType);
    return row ? row->UnlockCafeLevel : 0;
}

int VQStaticDataCafeService::GetUnlockCafeSectionOf(DescriptorElement::VQCafeServiceType serviceType) const {
    const Row* row = _Find(serviceType);
    return row ? row->UnlockCafeSection : 0;
}

std::string VQStaticDataCafeService::GetServiceIcon(DescriptorElement::VQCafeServiceType serviceType) const {
    const Row* row = _Find(serviceType);
    return row ? row->CafeServiceIcon : std::string();
}

}  // namespace cafe
