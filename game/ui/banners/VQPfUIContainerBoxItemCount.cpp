/*
 * Fills the icons and texts of a stock box label, then shows one of two roots: the storage hint
 * for goods that have a plate type, the other root for the rest. The type and count are not
 * stored, so each call must pass both.
 */
#include "game/ui/banners/VQPfUIContainerBoxItemCount.h"

#include "engine/core/Format.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/core/hub/Managers.h"
#include "game/ui/banners/InventoryLookup.h"

namespace cafe {

void VQPfUIContainerBoxItemCount::SetContentCount(VQInteractableType::VQType type, int count) {
    if (!_imageIcons.empty()) {
        eng::Sprite* icon = InventoryLookup::IconOf(type);
        for (auto& ref : _imageIcons) {
            eng::Image* img = ref.Get();
            if (!img) continue;
            img->SetSprite(icon);
            // A count of zero or less hides the icon; SetActive is called only when the state
            // changes.
            if (img->gameObject()->activeSelf() != (count > 0)) img->gameObject()->SetActive(count > 0);
        }
    }
    if (!_textContents.empty()) {
        std::string text;
        if (count <= 0) {
            text = InventoryLookup::Term(VQLocaleHandler::TextNoItemInBox);
        } else {
            const std::string pattern = InventoryLookup::Term(VQLocaleHandler::TextItemCountFormat);
            // The name is put before the formatted count. With no placeholder in the pattern the
            // name is left out, so a count of 3 reads "Box: 3 items".
            text = InventoryLookup::HasPlaceholder(pattern)
                       ? InventoryLookup::NameOf(type) + ": " + eng::Format(pattern, count)
                       : eng::Format("Box: {0} items", count);
        }
        for (auto& ref : _textContents)
            if (eng::Text* t = ref.Get()) t->SetText(text);
    }
    auto setActive = [](eng::GameObject* go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    };
    const bool placeable = VQInteractableType::IsInteractableKindInventoryFood(type) ||
                           VQInteractableType::IsInteractableKindInventoryItem(type);
    // A null row covers both other kinds of goods and absent managers, and leads to _rootOthers
    // below.
    const auto* row = placeable && Managers::HasInstance() ? InventoryLookup::RowOf(type) : nullptr;
    if (row && count > 0 && row->PlateTypes != VQInteractableType::VQType::None) {
        std::string hint;
        if (VQLocaleHandler::HasInstance()) {
            const std::string pattern = InventoryLookup::Term(VQLocaleHandler::TextPlaceInFormat);
            if (InventoryLookup::HasPlaceholder(pattern)) hint = eng::Format(pattern, InventoryLookup::NameOf(row->PlateTypes));
        }
        setActive(_rootFoodAndItem.Get(), true);
        setActive(_rootOthers.Get(), false);
        // Written even when the hint is empty, so the hint of an earlier item does not stay on a
        // reused label.
        if (eng::Text* storage = _textStorage.Get()) storage->SetText(hint);
        return;
    }
    setActive(_rootFoodAndItem.Get(), false);
    setActive(_rootOthers.Get(), true);
}

}  // namespace cafe
