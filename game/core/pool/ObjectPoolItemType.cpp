/*
 * Builds the name table and the member list from one shared .inc list, and derives a template's
 * path from its folder and name.
 */
#include "game/core/pool/ObjectPoolItemType.h"

namespace cafe {

namespace {

// The list is expanded once here and once in kAll, so both carry the same members in the same
// order; None is added by hand and only here.
constexpr VQEnumNameEntry kNames[] = {
    {0, "None"},
#define VQ_POOL_ITEM(name, number) {number, #name},
#include "game/core/pool/VQObjectPoolItemTypes.inc"
#undef VQ_POOL_ITEM
};

constexpr VQObjectPoolItemType kAll[] = {
#define VQ_POOL_ITEM(name, number) VQObjectPoolItemType::name,
#include "game/core/pool/VQObjectPoolItemTypes.inc"
#undef VQ_POOL_ITEM
};

}  // namespace

std::span<const VQEnumNameEntry> VQEnumNameTable<VQObjectPoolItemType>::Names() {
    return kNames;
}

std::span<const VQObjectPoolItemType> ObjectPoolItemTypes::All() {
    return kAll;
}

std::string_view ObjectPoolItemTypes::FolderOf(VQObjectPoolItemType type) {
    int v = int(type);
    if (v >= 10000 && v <= 19999) return "Element/";
    if (v >= 30000 && v <= 39999) return "Effect/";
    if (v >= 40000 && v <= 49999) return "UI/";
    if (v >= 50000 && v <= 59999) return "Tutorial/";
    return {};
}

std::string ObjectPoolItemTypes::NameOf(VQObjectPoolItemType type) {
    std::string_view name = VQEnumNames::NameOf(type);
    if (name.empty()) return std::to_string(int(type));
    return std::string(name);
}

// A number from 30000 to 39999 that no member carries becomes "Prefabs/Effect/" plus its digits;
// None has no folder and becomes "Prefabs/None".
std::string ObjectPoolItemTypes::PathOf(VQObjectPoolItemType type) {
    return "Prefabs/" + std::string(FolderOf(type)) + NameOf(type);
}

}  // namespace cafe
