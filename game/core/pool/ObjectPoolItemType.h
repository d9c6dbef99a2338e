#pragma once
// The numbered item types of the object pool: a member's name is its template's name under
// "Prefabs/" and a category folder chosen by the number's range.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

enum class VQObjectPoolItemType : int32_t {
    None = 0,
    ElementBegin = 10000,
    ElementEnd = 19999,
    EffectBegin = 30000,
    EffectEnd = 39999,
    UIBegin = 40000,
    UIEnd = 49999,
    TutorialBegin = 50000,
    TutorialEnd = 59999,
#define VQ_POOL_ITEM(name, number) name = number,
#include "game/core/pool/VQObjectPoolItemTypes.inc"
#undef VQ_POOL_ITEM
};

template <>
struct VQEnumNameTable<VQObjectPoolItemType> {
    static std::span<const VQEnumNameEntry> Names();
};

class ObjectPoolItemTypes {
public:
    // The 159 members, ascending; sentinels and None left out.
    static std::span<const VQObjectPoolItemType> All();
    // "Element/", "Effect/", "UI/", "Tutorial/", or empty outside the four ranges.
    static std::string_view FolderOf(VQObjectPoolItemType type);
    // The member's name, or the number's decimal digits when no member carries it.
    static std::string NameOf(VQObjectPoolItemType type);
    static std::string PathOf(VQObjectPoolItemType type);
};

}  // namespace cafe
