/*
 * Slides a panel of order cards in and out and feeds them from a copied order list. ShowDialog
 * copies the orders, sizes the recycling list and starts the slide; the list then calls
 * _ProvideCard for each row it needs. A card's accept or decline comes back here, goes out through
 * the matching callback with the card's order, and is followed by an interstitial request.
 * HideDialog slides the panel out and hands the stored exit callback to CallExit.
 */
#include "game/orderapp/delivery/VQPfUIDeliveryOrderApp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ListRow.h"
#include "game/core/hub/ADManagerBase.h"
#include "game/core/hub/Managers.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItem.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppSlide.h"

namespace cafe {

void VQPfUIDeliveryOrderApp::Awake() {
    // Without both pivots the dialog can neither show nor hide, so the exit button is wired only
    // when they exist.
    if (_pivotShow && _pivotMove && _btnExit) {
        eng::Ref<VQPfUIDeliveryOrderApp> self(this);
        _btnExit->OnButtonClicked = [self](VQPfUISimpleButton*) {
            if (auto* app = self.Get()) app->HideDialog();
        };
    }
    _Verify();
}

// Records the panel's resting position and blanks the error line, once. The flag matters because a
// later call, made while the panel is slid away, would otherwise record the wrong resting
// position.
void VQPfUIDeliveryOrderApp::_Verify() {
    if (_awakeVerified || !_rootErrorMessage || !_textErrorMessage || !_listView || !_pivotMove) return;
    _pivotMoveOrigianlLocalPos = _pivotMove->localPosition();
    _rootErrorMessage->SetActive(false);
    _textErrorMessage->SetText("");
    _awakeVerified = true;
}

void VQPfUIDeliveryOrderApp::ShowDialog(const OrderList& orders, std::function<void(IVQPfUIDeliveryOrderApp*)> onExit) {
    eng::RectTransform* show = _pivotShow.Get();
    eng::RectTransform* move = _pivotMove.Get();
    if (_isShowing || !show || !move) return;
    _onExit = std::move(onExit);
    // Covers the case where Awake has not completed the setup; it must come before the slide,
    // which needs the resting position.
    _Verify();
    _tweenMove.Kill();
    _orderList.clear();
    // Must precede _InitializeList: both the row count and _ProvideCard read this copy.
    _orderList = orders;
    _InitializeList();
    show->gameObject()->SetActive(true);
    _tweenMove = OrderAppSlide::In(move, _pivotMoveOrigianlLocalPos, _mainUIHidePosition, kSlideDuration);
    _isShowing = true;
}

void VQPfUIDeliveryOrderApp::_InitializeList() {
    eng::RecyclingListView* list = _listView.Get();
    if (!list) return;
    // The provider is bound only on the first showing. Later showings, also after a return to the
    // pool, just set the new count and redraw the visible rows.
    if (!_isListViewInitialized) {
        OrderAppListBinding::Initialize(*list, int(_orderList.size()), this, &VQPfUIDeliveryOrderApp::_ProvideCard);
        _isListViewInitialized = true;
    } else {
        list->SetRowCount(int(_orderList.size()), true);
        list->RefreshShownRows();
    }
}

void VQPfUIDeliveryOrderApp::RefreshOrderList(const OrderList& orders) {
    eng::RecyclingListView* list = _listView.Get();
    if (!_isListViewInitialized || !list) return;
    _orderList = orders;
    list->SetRowCount(int(_orderList.size()), true);
    list->RefreshShownRows();
}

eng::GameObject* VQPfUIDeliveryOrderApp::_ProvideCard(eng::RecyclingListView& view, int index) {
    // Returning null tells the list there is no row for an index outside the current orders.
    if (index < 0 || index >= int(_orderList.size())) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    if (!obj) return nullptr;
    auto* card = obj->GetComponent<VQPfUIDeliveryOrderAppOrderItem>();
    if (!card) return obj;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // Row objects are recycled, so the callbacks are attached once per object, while the order
    // below is set on every pass. The callbacks take the card and read its current order, so they
    // stay right after the row is reused.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIDeliveryOrderApp> self(this);
        card->OnButtonAcceptOrder = [self](VQPfUIDeliveryOrderAppOrderItem* c) {
            if (auto* app = self.Get()) app->_OnAccept(c);
        };
        card->OnButtonDeclineOrder = [self](VQPfUIDeliveryOrderAppOrderItem* c) {
            if (auto* app = self.Get()) app->_OnDecline(c);
        };
        listRow->SetInitialised();
    }
    card->SetOrderList(index, _orderList[size_t(index)]);
    return obj;
}

namespace {
void RequestInterstitial() {
    if (!Managers::HasInstance()) return;
    if (ADManagerBase* ad = Managers::Instance()->AD()) (void)ad->ShowInterstitial(0);
}
}  // namespace

void VQPfUIDeliveryOrderApp::_OnAccept(VQPfUIDeliveryOrderAppOrderItem* card) {
    if (!card) return;
    // The order is passed on before the ad is requested, so the choice does not depend on whether
    // an ad can be shown.
    _onButtonAcceptOrder(card->CurrentOrder());
    RequestInterstitial();
}

void VQPfUIDeliveryOrderApp::_OnDecline(VQPfUIDeliveryOrderAppOrderItem* card) {
    if (!card) return;
    _onButtonDeclineOrder(card->CurrentOrder());
    RequestInterstitial();
}

void VQPfUIDeliveryOrderApp::HideDialog() {
    eng::RectTransform* show = _pivotShow.Get();
    eng::RectTransform* move = _pivotMove.Get();
    if (!_isShowing || !show || !move || !show->gameObject()->activeSelf()) return;
    _Verify();
    _tweenMove.Kill();
    _tweenMove = OrderAppSlide::Out(this, move, show, _pivotMoveOrigianlLocalPos, _mainUIHidePosition, kSlideDuration);
    OrderAppSlide::CallExit(_onExit, this);
    _isShowing = false;
}

void VQPfUIDeliveryOrderApp::ShowErrorMessage(bool bShow) {
    eng::GameObject* root = _rootErrorMessage.Get();
    if (root && root->activeSelf() != bShow) root->SetActive(bShow);
}

void VQPfUIDeliveryOrderApp::SetErrorMessage(const std::string& text) {
    if (eng::Text* t = _textErrorMessage.Get()) t->SetText(text);
}

// Resets the dialog for reuse by the pool. The exit callback is dropped without being called,
// while the list binding and the recorded position are kept.
void VQPfUIDeliveryOrderApp::Cleanup() {
    _isShowing = false;
    _onExit = nullptr;
    _tweenMove.Kill();
    ShowErrorMessage(false);
}

void VQPfUIDeliveryOrderApp::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Both timing arguments are ignored; the object goes back at once.
    _ReturnToPoolOrDestroy();
}

}  // namespace cafe
