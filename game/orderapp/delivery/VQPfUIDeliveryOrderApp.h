/*
 * Joins a pooled UI object with the interface through which the desk drives it. The desk
 * subscribes to the two order callbacks, opens the dialog with a list and an exit callback, and
 * sends a fresh list whenever the orders change. The dialog works on its own copy of that list, so
 * changes to the caller's vector show up only after RefreshOrderList. The orders themselves are
 * shared pointers, so their contents are not copied.
 */
#pragma once
// The delivery desk's screen (item 40122): the waiting delivery orders, one card each, with accept
// and decline. It decides nothing: the desk gets the chosen order and refreshes the list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/ui/widgets/VQPfUISimpleButton.h"
#include "game/world/links/IVQPfUIDeliveryOrderApp.h"

namespace cafe {

class VQPfUIDeliveryOrderAppOrderItem;

class VQPfUIDeliveryOrderApp : public VQObjectPoolItemBase, public IVQPfUIDeliveryOrderApp {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kSlideDuration = 0.4f;

    eng::Callback<OrderPtr>& OnButtonAcceptOrder() override { return _onButtonAcceptOrder; }
    eng::Callback<OrderPtr>& OnButtonDeclineOrder() override { return _onButtonDeclineOrder; }
    // Ignored while the dialog is already showing, including the new onExit; use RefreshOrderList
    // to change the orders then.
    void ShowDialog(const OrderList& orders, std::function<void(IVQPfUIDeliveryOrderApp*)> onExit) override;
    void HideDialog();
    // Does nothing until a first ShowDialog has bound the list view.
    void RefreshOrderList(const OrderList& orders) override;
    void ShowErrorMessage(bool bShow) override;
    void SetErrorMessage(const std::string& text) override;
    bool IsShowing() const { return _isShowing; }
    const OrderList& OrderListShown() const { return _orderList; }
    eng::RecyclingListView* ListView() const { return _listView.Get(); }
    eng::GameObject* ErrorLine() const { return _rootErrorMessage.Get(); }
    eng::Text* ErrorText() const { return _textErrorMessage.Get(); }
    VQPfUISimpleButton* ExitButton() const { return _btnExit.Get(); }

    void Cleanup();
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;

private:
    void _Verify();
    void _InitializeList();
    eng::GameObject* _ProvideCard(eng::RecyclingListView& view, int index);
    void _OnAccept(VQPfUIDeliveryOrderAppOrderItem* card);
    void _OnDecline(VQPfUIDeliveryOrderAppOrderItem* card);

    eng::Ref<eng::RectTransform> _pivotShow;
    eng::Ref<eng::RectTransform> _pivotMove;
    eng::Ref<VQPfUISimpleButton> _btnExit;
    eng::Ref<eng::GameObject> _rootErrorMessage;
    eng::Ref<eng::Text> _textErrorMessage;
    eng::Ref<eng::RecyclingListView> _listView;
    std::string _scrollViewPrefabItemName;
    std::function<void(IVQPfUIDeliveryOrderApp*)> _onExit;
    eng::Callback<OrderPtr> _onButtonAcceptOrder;
    eng::Callback<OrderPtr> _onButtonDeclineOrder;
    // Given to both slides as the off-screen end: 1080 units down on the y axis.
    eng::Vector3 _mainUIHidePosition{0, -1080, 0};
    bool _isShowing = false;
    // Valid only once _awakeVerified is true; until then it is zero.
    eng::Vector3 _pivotMoveOrigianlLocalPos{0};
    bool _awakeVerified = false;
    OrderList _orderList;
    // Stays true across Cleanup, because the list view keeps its provider for the life of this
    // object.
    bool _isListViewInitialized = false;
    eng::TweenHandle _tweenMove;
};

}  // namespace cafe
