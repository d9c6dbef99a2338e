/*
 * Declares tip ids and tip kinds with fixed numbers, plus the name-table specialisations through
 * which VQEnumNames converts them to and from names.
 */
#pragma once
// The game tips the HUD shows, grouped into kinds.
#include <cstdint>
#include <span>

#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

class VQGameTipType {
public:
    enum class VQTipType : int32_t {
        None = 0,
        OpenTheCafe = 101,
        CloseCafeAndReview = 102,
        NoStock = 201,
    };
    enum class VQTipKind : int32_t {
        None = 0,
        CafeOpenClose = 101,
        StockInCafe = 201,
    };

    static VQTipKind TipKindOf(VQTipType tip);
};

// Must be declared before VQEnumNames templates are used with this enum, since the primary
// template has no definition.
template <>
struct VQEnumNameTable<VQGameTipType::VQTipType> {
    static std::span<const VQEnumNameEntry> Names();
};
template <>
struct VQEnumNameTable<VQGameTipType::VQTipKind> {
    static std::span<const VQEnumNameEntry> Names();
};

}  // namespace cafe
