/*
 * Names the game tips and derives each tip's kind from an explicit switch; the tables feed the
 * VQEnumNames lookups through the two specialisations.
 */
#include "game/data/vocabulary/VQGameTipType.h"

namespace cafe {

namespace {

// Keep this ascending by value, because NameOf binary-searches it.
constexpr VQEnumNameEntry kTipTypeNames[] = {
    {0, "None"},
    {101, "OpenTheCafe"},
    {102, "CloseCafeAndReview"},
    {201, "NoStock"},
};

constexpr VQEnumNameEntry kTipKindNames[] = {
    {0, "None"},
    {101, "CafeOpenClose"},
    {201, "StockInCafe"},
};

}  // namespace

VQGameTipType::VQTipKind VQGameTipType::TipKindOf(VQTipType tip) {
    switch (tip) {
        case VQTipType::OpenTheCafe:
        case VQTipType::CloseCafeAndReview:
            return VQTipKind::CafeOpenClose;
        case VQTipType::NoStock:
            return VQTipKind::StockInCafe;
        // None lands here, as does any number that matches no tip.
        default:
            return VQTipKind::None;
    }
}

std::span<const VQEnumNameEntry> VQEnumNameTable<VQGameTipType::VQTipType>::Names() {
    return kTipTypeNames;
}
std::span<const VQEnumNameEntry> VQEnumNameTable<VQGameTipType::VQTipKind>::Names() {
    return kTipKindNames;
}

}  // namespace cafe
