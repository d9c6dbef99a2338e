#pragma once
// The store tab: the cart and the three product pages. It turns a bought cart into one ordered-box
// event per box, asks the app to close, and guides the order-stock task to the buy button.
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"
#include "game/orderapp/store/VQPfUIOrderAppCart.h"

namespace cafe {

class VQPfUIOrderAppPageStore : public VQPfUIOrderAppPageBase {
    ENG_DESIGNER_ACCESS;

public:
    using VQType = VQInteractableType::VQType;

    VQPfUIOrderAppCart* Cart() const { return _cart.Get(); }
    VQPfUIHandClick* BuyHintHand() const { return _handClickForCart.Get(); }

    void _OnButtonClickAddToCart(VQType type);

protected:
    using VQPfUIOrderAppPageBase::_OnEventForceAppClose;
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    VQTabMenuItemType _TutorialArrow_GetTabToShow(const VQStaticTaskInfoData& task) override;
    int _TutorialArrow_GetDirection() override { return 3; }

private:
    void _OnEventInventoryOrdered(VQPfUIOrderAppCart* cart, float totalPrice);
    void _OnEventForceAppClose(VQPfUIOrderAppCart* cart);
    void _OnCartChanged(VQPfUIOrderAppCart* cart);
    void _RemoveBuyHint();

    eng::Ref<VQPfUIOrderAppCart> _cart;
    eng::Ref<VQPfUIHandClick> _handClickForCart;
};

}  // namespace cafe
