#pragma once
// Table and term reads the info labels share, each safe without the static data or the
// localisation front end.
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/data/static/VQStaticDataInventoryItemInfoWrapper.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

struct InventoryLookup {
    // The inventory row of a type; null without the static data or a row.
    static const VQStaticDataInventoryItemInfoWrapper::Row* RowOf(VQInteractableType::VQType type);
    // The row's icon sprite; null without a row or an image.
    static eng::Sprite* IconOf(VQInteractableType::VQType type);
    // The localised term; the key itself without the localisation front end.
    static std::string Term(std::string_view key);
    static std::string NameOf(VQInteractableType::VQType type);
    static bool HasPlaceholder(const std::string& pattern) { return pattern.find("{0") != std::string::npos; }
};

}  // namespace cafe
