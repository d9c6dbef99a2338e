/*
 * Draws one cart line and forwards its three buttons as the stock type shown; it changes no count
 * itself. The cart answers those callbacks by editing its lines, and refreshing the list then
 * brings the new values back through SetCartItemData.
 */
#include "game/orderapp/store/VQPfUIOrderAppInventoryCartItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/ui/banners/InventoryLookup.h"
#include "game/ui/layout/VQUILayoutFit.h"

namespace cafe {

void VQPfUIOrderAppInventoryCartItem::Awake() {
    eng::Ref<VQPfUIOrderAppInventoryCartItem> self(this);
    // The member pointer selects which of the three callbacks a button fires, so one lambda wires
    // them all; an unset button is skipped.
    auto bind = [self](VQPfUISimpleButton* b, eng::Callback<VQType> VQPfUIOrderAppInventoryCartItem::*slot) {
        if (!b) return;
        b->OnButtonClicked = [self, slot](VQPfUISimpleButton*) {
            // The type is read on the click, so a recycled row reports the line it shows now.
            if (auto* row = self.Get()) (row->*slot)(row->_inventoryItemType);
        };
    };
    bind(_btnMinus.Get(), &VQPfUIOrderAppInventoryCartItem::OnButtonMinus);
    bind(_btnPlus.Get(), &VQPfUIOrderAppInventoryCartItem::OnButtonPlus);
    bind(_btnDelete.Get(), &VQPfUIOrderAppInventoryCartItem::OnButtonDelete);
}

void VQPfUIOrderAppInventoryCartItem::SetCartItemData(VQType type, int count) {
    if (type == _inventoryItemType && count == _inventoryItemCount) return;
    _inventoryItemType = type;
    _inventoryItemCount = count;
    _UpdateUI();
}

void VQPfUIOrderAppInventoryCartItem::_UpdateUI() {
    if (_inventoryItemType == VQType::None) return;
    if (eng::Text* t = _textInventoryItemName.Get()) t->SetText(InventoryLookup::NameOf(_inventoryItemType));
    if (eng::Text* t = _textUnitCount.Get()) t->SetText(std::to_string(_inventoryItemCount));
    const auto* row = InventoryLookup::RowOf(_inventoryItemType);
    // The line price is the box price times the count: 3 boxes at 2.5 give 7.5.
    if (eng::Text* t = _textTotalPrice.Get(); t && row)
        t->SetText(AfxGlobal::PriceToString(row->BoxPrice() * float(_inventoryItemCount), false, true, true));
}

void VQPfUIOrderAppInventoryCartItem::ForceLayout() {
    eng::RectTransform* pivot = _pivot.Get();
    if (!pivot) return;
    if (auto* fit = pivot->gameObject()->GetComponent<VQUILayoutFit>()) fit->ForceLayout();
}

void VQPfUIOrderAppInventoryCartItem::ShowItem(bool show) {
    if (eng::RectTransform* pivot = _pivot.Get()) pivot->gameObject()->SetActive(show);
}

}  // namespace cafe
