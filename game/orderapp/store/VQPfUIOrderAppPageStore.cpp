/*
 * Links the product tabs, the cart and the rest of the game. An add-to-cart click on a tab goes to
 * the cart, and the cart's callbacks come back here: a change decides whether a hand points at the
 * buy button, a purchase raises city events and the money effect, and a close request is passed on
 * through EventForceAppClose. While the page is enabled, its cart is also reachable through
 * GameState::TempOrderAppCartRef.
 */
#include "game/orderapp/store/VQPfUIOrderAppPageStore.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "game/core/flow/GameState.h"
#include "game/data/vocabulary/VQTaskType.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStoreInventoryItemBase.h"

namespace cafe {

void VQPfUIOrderAppPageStore::_MyAwake() {
    eng::Ref<VQPfUIOrderAppPageStore> self(this);
    if (VQPfUIOrderAppCart* cart = _cart.Get()) {
        cart->OnEventForceAppClose = [self](VQPfUIOrderAppCart* c) {
            if (auto* s = self.Get()) s->_OnEventForceAppClose(c);
        };
        cart->OnEventInventoryPurchased = [self](VQPfUIOrderAppCart* c, float total) {
            if (auto* s = self.Get()) s->_OnEventInventoryOrdered(c, total);
        };
        cart->OnCartChanged = [self](VQPfUIOrderAppCart* c) {
            if (auto* s = self.Get()) s->_OnCartChanged(c);
        };
    }
    for (const auto& ref : _tabPages) {
        // The cast picks out the tabs that offer items; an empty reference or a tab of another
        // class gives null and is skipped.
        if (auto* page = dynamic_cast<VQPfUIOrderAppPageStoreInventoryItemBase*>(ref.Get())) {
            page->OnClickAddToCart = [self](VQType type) {
                if (auto* s = self.Get()) s->_OnButtonClickAddToCart(type);
            };
        }
    }
}

void VQPfUIOrderAppPageStore::_MyOnEnable() {
    GameState::TempOrderAppCartRef = _cart.Get();
}

void VQPfUIOrderAppPageStore::_MyOnDisable() {
    // A second app may have taken the reference over meanwhile.
    if (GameState::TempOrderAppCartRef.Get() == _cart.Get()) GameState::TempOrderAppCartRef = nullptr;
}

void VQPfUIOrderAppPageStore::_OnButtonClickAddToCart(VQType type) {
    if (VQPfUIOrderAppCart* cart = _cart.Get(); cart && type != VQType::None) cart->AddCartItem(type);
}

void VQPfUIOrderAppPageStore::_OnEventInventoryOrdered(VQPfUIOrderAppCart* cart, float totalPrice) {
    if (!cart || cart->GetAllCartItems().empty() || !EventCityChanged) return;
    for (const auto& line : cart->GetAllCartItems()) {
        // One event per box, not per line: a line with count 3 raises three.
        for (int i = 0; i < line.ItemCount; ++i)
            _RaiseCityChanged(VQCityChangeEventType::Cafe_InventoryOrdered, Param::Enum(line.InventoryItemType));
    }
    _RemoveBuyHint();
    // The total is negated because the money leaves the player: 15.5 is broadcast as -15.5.
    if (totalPrice > 0) eng::EventBus::Broadcast("EVENT_MONEY_EARNING_EFFECT", -totalPrice);
}

void VQPfUIOrderAppPageStore::_OnEventForceAppClose(VQPfUIOrderAppCart* /*cart*/) {
    EventForceAppClose(this);
}

void VQPfUIOrderAppPageStore::_RemoveBuyHint() {
    if (VQPfUIHandClick* hand = _handClickForCart.Get()) hand->DestroySelf(0, 0);
    // Cleared so that a later _OnCartChanged can put up a new hand.
    _handClickForCart = nullptr;
}

void VQPfUIOrderAppPageStore::_OnCartChanged(VQPfUIOrderAppCart* cart) {
    const VQStaticTaskInfoData* task = _GetCurrentWorkingTask();
    // The hand is shown only while the current task has its indicator on and its target item lies
    // in the cart; removing that item or buying takes the hand away.
    const bool wanted = cart && task && task->ShowIndicator && task->TargetInteractableType != VQType::None &&
                        cart->HasItemInCart(task->TargetInteractableType) && cart->GetButtonBuy();
    if (!wanted) {
        _RemoveBuyHint();
        return;
    }
    // One hand is enough: further cart changes keep the one already shown.
    if (_handClickForCart) return;
    auto* hand = OrderAppLookup::Popup<VQPfUIHandClick>(VQObjectPoolItemType::VQPfUIHandClick, cart->transform());
    if (!hand) return;
    hand->transform()->SetLocalRotation(eng::Math::Identity());
    hand->StartHandClick(cart->GetButtonBuy()->GetCenterPoint());
    _handClickForCart = hand;
}

VQPfUIOrderAppPageStore::VQTabMenuItemType VQPfUIOrderAppPageStore::_TutorialArrow_GetTabToShow(
    const VQStaticTaskInfoData& task) {
    // Only ordering tasks point at a store tab; the target's kind then picks which one.
    if (task.TaskType != VQTaskType::VQTask::Task_OrderInventory) return VQTabMenuItemType::None;
    using Kind = VQInteractableType::VQInteractableKind;
    switch (VQInteractableType::InteractableKindOf(task.TargetInteractableType)) {
        case Kind::InventoryFood:
        case Kind::InventoryItem:
            return VQTabMenuItemType::Store_Procuct;
        case Kind::InventoryPlateContainerBeanShelf:
        case Kind::InventoryPlateContainerPastryCase:
        case Kind::InventoryPlateContainerFridge:
        case Kind::InventoryPlateContainerProductShelf:
        case Kind::InventoryPlateContainerBasket:
        case Kind::InventoryTable:
        case Kind::InventoryBeverageMachine:
            return VQTabMenuItemType::Store_Furniture;
        case Kind::InventoryDecoratorPicture:
        case Kind::InventoryDecoratorPlant:
        case Kind::InventoryDecoratorShelf:
            return VQTabMenuItemType::Store_Decorator;
        // A kind without a tab here yields None, the same answer as for a task of another type.
        default:
            return VQTabMenuItemType::None;
    }
}

}  // namespace cafe
