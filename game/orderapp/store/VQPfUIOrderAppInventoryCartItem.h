#pragma once
// One line of the cart: name, box count, line price and the minus, plus and delete buttons.
#include "engine/core/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppInventoryCartItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    eng::Callback<VQType> OnButtonMinus;
    eng::Callback<VQType> OnButtonPlus;
    eng::Callback<VQType> OnButtonDelete;

    // Redraws only when the type or the count differs.
    void SetCartItemData(VQType type, int count);
    void ForceLayout();
    void ShowItem(bool show);
    VQType InventoryItemType() const { return _inventoryItemType; }
    int InventoryItemCount() const { return _inventoryItemCount; }
    VQPfUISimpleButton* MinusButton() const { return _btnMinus.Get(); }
    VQPfUISimpleButton* PlusButton() const { return _btnPlus.Get(); }
    VQPfUISimpleButton* DeleteButton() const { return _btnDelete.Get(); }

protected:
    void Awake() override;

private:
    void _UpdateUI();

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _textInventoryItemName;
    eng::Ref<eng::Text> _textUnitCount;
    eng::Ref<eng::Text> _textTotalPrice;
    eng::Ref<VQPfUISimpleButton> _btnMinus;
    eng::Ref<VQPfUISimpleButton> _btnPlus;
    eng::Ref<VQPfUISimpleButton> _btnDelete;
    VQType _inventoryItemType = VQType::None;
    int _inventoryItemCount = 0;
};

}  // namespace cafe
