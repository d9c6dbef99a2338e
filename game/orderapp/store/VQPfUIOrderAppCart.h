#pragma once
// The store's cart: boxes of stock types in lines, their count and total, and the purchase that
// turns them into one stock order of the cafe and closes the app.
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIOrderAppCart : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;
    static constexpr float kInformDuration = 1.0f;

    struct VQCartItemData {
        VQType InventoryItemType = VQType::None;
        int32_t ItemCount = 0;
    };

    eng::Callback<VQPfUIOrderAppCart*> OnCartChanged;
    eng::Callback<VQPfUIOrderAppCart*> OnEventForceAppClose;
    eng::Callback<VQPfUIOrderAppCart*, float> OnEventInventoryPurchased;

    void AddCartItem(VQType type);
    bool HasItemInCart(VQType type) const;
    const std::vector<VQCartItemData>& GetAllCartItems() const { return _cartItems; }
    VQPfUISimpleButton* GetButtonBuy() const { return _btnBuy.Get(); }
    VQPfUISimpleButton* GetButtonRemoveAll() const { return _btnRemoveAll.Get(); }
    eng::RecyclingListView* ListView() const { return _listCart.Get(); }
    int TotalBoxCount() const;
    // The rounded sum of the lines' box prices; a line without a table row adds nothing.
    float TotalPrice() const;

    void _OnButtonItemMinus(VQType type);
    void _OnButtonItemPlus(VQType type);
    void _OnButtonItemDeleteOne(VQType type);
    void _OnButtonRemoveAll();
    void _OnButtonBuy();

protected:
    void Awake() override;

private:
    VQCartItemData* _Find(VQType type);
    void _OnCartItemsChanged();
    void _UpdateSummary();
    eng::GameObject* _ProvideRow(eng::RecyclingListView& view, int index);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::RecyclingListView> _listCart;
    std::string _scrollViewPrefabItemName;
    eng::Ref<eng::Text> _textTotalUnitCount;
    eng::Ref<eng::Text> _textTotalPrice;
    eng::Ref<VQPfUISimpleButton> _btnBuy;
    eng::Ref<VQPfUISimpleButton> _btnRemoveAll;
    std::vector<VQCartItemData> _cartItems;
    bool _alive = false;
};

}  // namespace cafe
