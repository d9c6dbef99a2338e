/*
 * Fills an order card from one delivery order and forwards its two buttons with the card as
 * argument. SetOrderList stores the order and redraws the labels and recipe rows. Rows from the
 * previous order are switched off and moved to _pools, then taken back one by one, so new copies
 * are made only when the pool runs dry.
 */
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/orderapp/shell/OrderAppLookup.h"

namespace cafe {

void VQPfUIDeliveryOrderAppOrderItem::Awake() {
    eng::Ref<VQPfUIDeliveryOrderAppOrderItem> self(this);
    if (VQPfUISimpleButton* accept = _btnAcceptOrder.Get()) {
        accept->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* card = self.Get()) card->OnButtonAcceptOrder(card);
        };
    }
    if (VQPfUISimpleButton* decline = _btnDeclineOrder.Get()) {
        decline->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* card = self.Get()) card->OnButtonDeclineOrder(card);
        };
    }
}

void VQPfUIDeliveryOrderAppOrderItem::SetOrderList(int /*index*/, OrderPtr order) {
    _currentOrder = std::move(order);
    _UpdateUI();
}

// Takes the oldest idle row first and throws away entries whose object no longer resolves. With
// none left it copies the template under the template's own parent, so the copy lands in the same
// container. Null means no template or no copy.
VQPfUIDeliveryOrderAppOrderItemOneRecipe* VQPfUIDeliveryOrderAppOrderItem::_TakeRecipeRow() {
    while (!_pools.empty()) {
        VQPfUIDeliveryOrderAppOrderItemOneRecipe* row = _pools.front().Get();
        _pools.erase(_pools.begin());
        if (row) return row;
    }
    VQPfUIDeliveryOrderAppOrderItemOneRecipe* tmpl = _prefabRecipeItem.Get();
    if (!tmpl) return nullptr;
    eng::GameObject* copy = eng::Instantiate(tmpl->gameObject(), tmpl->transform()->parent());
    return copy ? copy->GetComponent<VQPfUIDeliveryOrderAppOrderItemOneRecipe>() : nullptr;
}

void VQPfUIDeliveryOrderAppOrderItem::_UpdateUI() {
    const VQDataTypeDeliveryOrderInfo* order = _currentOrder.get();
    // A null order is kept as the current one, but the labels and rows are not touched.
    if (!order) return;
    // D4 pads the number to four digits, so order 7 reads #0007.
    if (eng::Text* t = _textOrderNumber.Get())
        t->SetText(OrderAppLookup::Term("TextOrderNumber") + "   " + eng::Format("#{0:D4}", order->OrderNumber));
    if (eng::Text* t = _textOrderTime.Get()) t->SetText(AfxGlobal::TimeToStringHourMin(order->OrderTime_Seconds));
    if (eng::Text* t = _textDeliveryFee.Get()) t->SetText(AfxGlobal::PriceToString(order->DeliveryFee, false, true, true));
    if (eng::Text* t = _textTotalPrice.Get())
        t->SetText(AfxGlobal::PriceToString(order->DeliveryFee + order->AllRecipePrice, false, true, true));

    // Old rows must be retired before new ones are taken. Going from three recipes to two with an
    // empty pool, three rows go in, two come out and one stays idle.
    for (const auto& ref : _recipeItems) {
        if (VQPfUIDeliveryOrderAppOrderItemOneRecipe* row = ref.Get()) {
            row->gameObject()->SetActive(false);
            _pools.push_back(ref);
        }
    }
    _recipeItems.clear();
    // Activates the row explicitly, since both pooled rows and copies of the inactive template
    // start switched off.
    auto add = [this](VQInteractableType::VQRecipeType recipe) {
        VQPfUIDeliveryOrderAppOrderItemOneRecipe* row = _TakeRecipeRow();
        if (!row) return;
        row->gameObject()->SetActive(true);
        row->SetRecipeType(recipe);
        _recipeItems.emplace_back(row);
    };
    for (auto recipe : order->OrderedFrontRecipes)
        add(recipe);
    for (auto recipe : order->OrderedDessertRecipes)
        add(recipe);
}

}  // namespace cafe
