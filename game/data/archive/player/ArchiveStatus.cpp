/*
 * Saves the fail counts, the current cafe and the checkout total, in that order. Loading follows
 * the same order, and it replaces a cafe outside the known list with City1 rather than failing the
 * record.
 */
#include "game/data/archive/player/ArchiveStatus.h"

#include <algorithm>

#include "game/data/archive/framework/ArchiveCodec.h"

namespace cafe {

// A level without an entry counts from 0, so its first failure stores 1.
int ArchiveStatus::AddLevelFailCount(int virtualLevelIndex) {
    return _levelFailCount.Set(virtualLevelIndex, _levelFailCount.GetOr(virtualLevelIndex, 0) + 1);
}

void ArchiveStatus::_OnClear() {
    _levelFailCount.Clear();
    CurrentCity = DescriptorElement::VQCityType::City1;
}

bool ArchiveStatus::_OnLoad(eng::BinaryReader& r) {
    if (!ReadHeader(r, _signature, _version)) return false;
    if (!ArchiveCodec::GetMap(r, _levelFailCount)) return false;
    // Read into a local first, so CurrentCity receives only a checked value from the file.
    DescriptorElement::VQCityType city{};
    if (!r.ReadEnum(city)) return false;
    // A cafe that has no record set would leave the game without a current cafe.
    const auto& all = DescriptorElement::GetAllCityTypes();
    CurrentCity =
        std::find(all.begin(), all.end(), city) != all.end() ? city : DescriptorElement::VQCityType::City1;
    return r.ReadInt32(TotalCheckoutCount);
}

bool ArchiveStatus::_OnSave(eng::BinaryWriter& w) {
    WriteHeader(w, _signature, _version);
    ArchiveCodec::PutMap(w, _levelFailCount);
    w.WriteEnum(CurrentCity);
    w.WriteInt32(TotalCheckoutCount);
    WriteReserved(w, 4);
    return true;
}

}  // namespace cafe
