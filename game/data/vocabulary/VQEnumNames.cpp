/*
 * Looks numbers and names up in per-enum tables: number to name by binary search, which relies on
 * ascending values, name to number by a linear scan.
 */
#include "game/data/vocabulary/VQEnumNames.h"

#include <algorithm>

namespace cafe {

std::string_view VQEnumNames::NameOf(std::span<const VQEnumNameEntry> table, int32_t value) {
    // lower_bound stops at the first entry not below the value, so a shared value yields its first
    // listed name.
    auto it = std::lower_bound(table.begin(), table.end(), value,
                               [](const VQEnumNameEntry& e, int32_t v) { return e.value < v; });
    if (it == table.end() || it->value != value) return {};
    return it->name;
}

bool VQEnumNames::ValueOf(std::span<const VQEnumNameEntry> table, std::string_view name, int32_t& value) {
    if (name.empty()) return false;
    for (const auto& e : table) {
        if (e.name == name) {
            value = e.value;
            return true;
        }
    }
    return false;
}

bool VQEnumNames::IsMarkerName(std::string_view name) {
    return name.find("_Begin") != std::string_view::npos || name.find("_End") != std::string_view::npos;
}

}  // namespace cafe
