/*
 * Keeps one item type with its count and redraws the label from them. SetItemContents stores both
 * values before _UpdateUI reads them, and a widget whose reference is empty is skipped.
 */
#include "game/ui/banners/VQPfUIContainerBoxContents.h"

#include "engine/core/Format.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/ui/banners/InventoryLookup.h"

namespace cafe {

void VQPfUIContainerBoxContents::SetItemContents(VQInteractableType::VQType type, int count) {
    _itemType = type;
    _itemCount = count;
    _UpdateUI();
}

void VQPfUIContainerBoxContents::_UpdateUI() {
    eng::Image* img = _imgItem.Get();
    eng::Text* name = _textItemName.Get();
    eng::Text* countLabel = _textItemCount.Get();
    // None blanks the whole label, which is also how a pooled label is cleared.
    if (_itemType == VQInteractableType::VQType::None) {
        if (img) img->SetEnabled(false);
        if (name) name->SetText("");
        if (countLabel) countLabel->SetText("");
        return;
    }
    if (img) {
        eng::Sprite* icon = InventoryLookup::RowOf(_itemType) ? InventoryLookup::IconOf(_itemType) : nullptr;
        img->SetSprite(icon);
        img->SetEnabled(InventoryLookup::RowOf(_itemType) != nullptr);
    }
    if (name) name->SetText(InventoryLookup::NameOf(_itemType));
    if (countLabel) {
        const std::string pattern = InventoryLookup::Term(VQLocaleHandler::TextCountFormat);
        // If the localized pattern has no placeholder, the built-in one is used: a count of 3 then
        // reads "Count: 3".
        countLabel->SetText(eng::Format(InventoryLookup::HasPlaceholder(pattern) ? pattern : "Count: {0}", _itemCount));
    }
}

}  // namespace cafe
