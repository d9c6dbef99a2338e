#pragma once
// One product card of the store: icon, name, box size, unit and box price, storage or tip line,
// and one of three states (orderable, locked by cafe level, no recipe uses it yet).
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUIHandClick.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppStoreInventoryItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    eng::Callback<VQType> OnButtonAddToCartClicked;

    void SetItemType(VQType type);
    void ShowItem(bool show);
    VQType InventoryItemType() const { return _inventoryItemType; }
    bool IsBound() const { return _alive; }
    VQPfUISimpleButton* AddToCartButton() const { return _btnAddToCart.Get(); }
    VQPfUIHandClick* HintHand() const { return _handClick.Get(); }

    // Unlocked at the cafe level; usable when unlocked and, for food and items, some recipe uses it.
    static bool IsUnlocked(VQType type, int cafeLevel);
    static bool IsUsable(VQType type, int cafeLevel);
    static bool IsFoodOrItem(VQType type);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void _UpdateUI();
    void _TryToShowArrowTutorial();
    void _RemoveHand();
    void _OnButtonAddToCart();
    void _OnButtonForLocked();

    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Transform> _rootRecipeUnlocked;
    eng::Ref<eng::Transform> _rootNoRecipeUnlocked;
    eng::Ref<eng::Transform> _rootRecipeLocked;
    eng::Ref<eng::Text> _textNoRecipe;
    eng::Ref<eng::Text> _textUnlocked;
    eng::Ref<eng::Image> _iconItem;
    eng::Ref<eng::Transform> _rootUnitCount;
    eng::Ref<eng::Transform> _rootTextStorage;
    eng::Ref<eng::Text> _textStorageTitle;
    eng::Ref<eng::Text> _textStorage;
    eng::Ref<eng::Text> _textUnitCount;
    eng::Ref<eng::Text> _textInventoryItemName;
    eng::Ref<eng::Text> _textUnitPrice;
    eng::Ref<eng::Text> _textTotalPrice;
    eng::Ref<VQPfUISimpleButton> _btnAddToCart;
    std::vector<eng::Ref<VQPfUISimpleButton>> _btnForLocked;
    eng::Ref<eng::Transform> _parentArrowTutorial;
    VQType _inventoryItemType = VQType::None;
    eng::Ref<VQPfUIHandClick> _handClick;
    bool _alive = false;
};

}  // namespace cafe
