/*
 * Resolves item types and terms through two singletons, testing that each exists before using it,
 * so a caller gets null, the key or an empty string when one is absent. IconOf builds on RowOf and
 * shares its null cases.
 */
#include "game/ui/banners/InventoryLookup.h"

#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/static/VQStaticData.h"

namespace cafe {

const VQStaticDataInventoryItemInfoWrapper::Row* InventoryLookup::RowOf(VQInteractableType::VQType type) {
    if (!VQStaticData::HasInstance()) return nullptr;
    const VQStaticDataInventoryItemInfoWrapper* info = VQStaticData::Instance()->InventoryItemInfo();
    return info ? info->InventoryInfoItemOf(type) : nullptr;
}

eng::Sprite* InventoryLookup::IconOf(VQInteractableType::VQType type) {
    const auto* row = RowOf(type);
    return row ? eng::Sprite::Load(row->InventoryIcon) : nullptr;
}

std::string InventoryLookup::Term(std::string_view key) {
    if (!VQLocaleHandler::HasInstance()) return std::string(key);
    return VQLocaleHandler::Instance()->GetLocalizedString(key);
}

std::string InventoryLookup::NameOf(VQInteractableType::VQType type) {
    // There is no key to fall back on here, unlike in Term, so the name comes back empty.
    if (!VQLocaleHandler::HasInstance()) return {};
    return VQLocaleHandler::Instance()->NameOf(type);
}

}  // namespace cafe
