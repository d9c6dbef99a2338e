/*
 * Holds the state behind a card that a recycling list reuses for different orders. A listener gets
 * the card, not the order, and asks CurrentOrder at the moment of the click. Recipe rows move
 * between the shown and the idle list as orders change, and the card does not destroy them itself.
 */
#pragma once
// One delivery order card: number, time, fee, total, the ordered recipes (rows made from an
// inactive template inside the card and reused) and the accept and decline buttons.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItemOneRecipe.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"

namespace cafe {

class VQPfUIDeliveryOrderAppOrderItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using OrderPtr = std::shared_ptr<VQDataTypeDeliveryOrderInfo>;

    // Attached by the dialog when the row object is first used, and kept when the card changes
    // orders.
    eng::Callback<VQPfUIDeliveryOrderAppOrderItem*> OnButtonAcceptOrder;
    eng::Callback<VQPfUIDeliveryOrderAppOrderItem*> OnButtonDeclineOrder;

    const OrderPtr& CurrentOrder() const { return _currentOrder; }
    void SetOrderList(int index, OrderPtr order);
    const std::vector<eng::Ref<VQPfUIDeliveryOrderAppOrderItemOneRecipe>>& ShownRecipeRows() const {
        return _recipeItems;
    }
    int IdleRecipeRowCount() const { return int(_pools.size()); }
    VQPfUISimpleButton* AcceptButton() const { return _btnAcceptOrder.Get(); }
    VQPfUISimpleButton* DeclineButton() const { return _btnDeclineOrder.Get(); }

protected:
    void Awake() override;

private:
    void _UpdateUI();
    VQPfUIDeliveryOrderAppOrderItemOneRecipe* _TakeRecipeRow();

    // Only copied, never shown as a row itself.
    eng::Ref<VQPfUIDeliveryOrderAppOrderItemOneRecipe> _prefabRecipeItem;
    eng::Ref<eng::Text> _textOrderNumber;
    eng::Ref<eng::Text> _textOrderTime;
    eng::Ref<eng::Text> _textDeliveryFee;
    eng::Ref<eng::Text> _textTotalPrice;
    eng::Ref<VQPfUISimpleButton> _btnAcceptOrder;
    eng::Ref<VQPfUISimpleButton> _btnDeclineOrder;
    OrderPtr _currentOrder;
    // Idle rows, switched off. A row belongs either here or in _recipeItems, never both.
    std::vector<eng::Ref<VQPfUIDeliveryOrderAppOrderItemOneRecipe>> _pools;
    std::vector<eng::Ref<VQPfUIDeliveryOrderAppOrderItemOneRecipe>> _recipeItems;
};

}  // namespace cafe
