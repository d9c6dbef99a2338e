/*
 * Holds the cart as one line per stock type and turns it into an order. The store and the row
 * buttons change _cartItems, and each change ends in _OnCartItemsChanged, which updates the list,
 * then the summary, then calls OnCartChanged. The list draws rows on demand through _ProvideRow,
 * which reads the same vector. Buying expands the lines into single boxes, places the order, and
 * only then reports, empties the cart, takes the money and asks for the app to close.
 */
#include "game/orderapp/store/VQPfUIOrderAppCart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/ui/ListRow.h"
#include "game/core/helpers/AfxGlobal.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/orderapp/shell/OrderAppListBinding.h"
#include "game/orderapp/shell/OrderAppLookup.h"
#include "game/orderapp/store/VQPfUIOrderAppInventoryCartItem.h"
#include "game/ui/banners/InventoryLookup.h"
#include "game/world/managers/VQGameManager.h"
#include "game/world/managers/VQGameManagerOrder.h"

namespace cafe {

void VQPfUIOrderAppCart::Awake() {
    if (!_pivot || !_listCart || _scrollViewPrefabItemName.empty() || !_textTotalUnitCount || !_textTotalPrice ||
        !_btnBuy || !_btnRemoveAll)
        return;
    _alive = true;
    eng::Ref<VQPfUIOrderAppCart> self(this);
    _btnBuy->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* c = self.Get()) c->_OnButtonBuy();
    };
    _btnRemoveAll->OnButtonClicked = [self](VQPfUISimpleButton*) {
        if (auto* c = self.Get()) c->_OnButtonRemoveAll();
    };
    _UpdateSummary();
    // Passing the current size covers items added before the list was initialised, when
    // _OnCartItemsChanged leaves the list alone.
    OrderAppListBinding::Initialize(*_listCart.Get(), int(_cartItems.size()), this, &VQPfUIOrderAppCart::_ProvideRow);
}

eng::GameObject* VQPfUIOrderAppCart::_ProvideRow(eng::RecyclingListView& view, int index) {
    if (index < 0 || index >= int(_cartItems.size())) return nullptr;
    eng::GameObject* obj = view.NewRow(_scrollViewPrefabItemName);
    if (!obj) return nullptr;
    auto* row = obj->GetComponent<VQPfUIOrderAppInventoryCartItem>();
    if (!row) return obj;
    auto* listRow = obj->GetComponent<eng::ListRow>();
    // Rows are recycled, so the buttons are wired and the layout forced only on a row's first use;
    // later uses just receive new line data.
    if (listRow && !listRow->IsInitialised()) {
        eng::Ref<VQPfUIOrderAppCart> self(this);
        // The row hands over its type and not its index, since deleting a line shifts the indexes
        // of those after it.
        row->OnButtonMinus = [self](VQType t) {
            if (auto* c = self.Get()) c->_OnButtonItemMinus(t);
        };
        row->OnButtonPlus = [self](VQType t) {
            if (auto* c = self.Get()) c->_OnButtonItemPlus(t);
        };
        row->OnButtonDelete = [self](VQType t) {
            if (auto* c = self.Get()) c->_OnButtonItemDeleteOne(t);
        };
        row->ForceLayout();
        listRow->SetInitialised();
    }
    const VQCartItemData& line = _cartItems[size_t(index)];
    row->SetCartItemData(line.InventoryItemType, line.ItemCount);
    return obj;
}

// The pointer goes into _cartItems and is valid only until a line is added or erased; null means
// the type has no line.
VQPfUIOrderAppCart::VQCartItemData* VQPfUIOrderAppCart::_Find(VQType type) {
    auto it = std::find_if(_cartItems.begin(), _cartItems.end(),
                           [type](const VQCartItemData& d) { return d.InventoryItemType == type; });
    return it == _cartItems.end() ? nullptr : &*it;
}

void VQPfUIOrderAppCart::AddCartItem(VQType type) {
    if (type == VQType::None) return;
    // Merging keeps types unique, as _Find and the row buttons act on the first match: adding a
    // type twice gives one line with count 2.
    if (VQCartItemData* line = _Find(type)) {
        ++line->ItemCount;
    } else {
        _cartItems.push_back({type, 1});
    }
    _OnCartItemsChanged();
}

bool VQPfUIOrderAppCart::HasItemInCart(VQType type) const {
    return std::any_of(_cartItems.begin(), _cartItems.end(),
                       [type](const VQCartItemData& d) { return d.InventoryItemType == type && d.ItemCount > 0; });
}

void VQPfUIOrderAppCart::_OnButtonItemMinus(VQType type) {
    VQCartItemData* line = _Find(type);
    // Minus stops at 1, so it never leaves a line with 0 boxes; removing the line is left to
    // delete.
    if (!line || line->ItemCount < 2) return;
    --line->ItemCount;
    _OnCartItemsChanged();
}

void VQPfUIOrderAppCart::_OnButtonItemPlus(VQType type) {
    VQCartItemData* line = _Find(type);
    if (!line) return;
    ++line->ItemCount;
    _OnCartItemsChanged();
}

void VQPfUIOrderAppCart::_OnButtonItemDeleteOne(VQType type) {
    auto it = std::find_if(_cartItems.begin(), _cartItems.end(),
                           [type](const VQCartItemData& d) { return d.InventoryItemType == type; });
    if (it == _cartItems.end()) return;
    _cartItems.erase(it);
    _OnCartItemsChanged();
}

void VQPfUIOrderAppCart::_OnButtonRemoveAll() {
    _cartItems.clear();
    _OnCartItemsChanged();
}

void VQPfUIOrderAppCart::_OnCartItemsChanged() {
    if (eng::RecyclingListView* list = _listCart.Get(); list && list->isInitialized()) {
        list->SetRowCount(int(_cartItems.size()), false);
        list->RefreshShownRows();
    }
    _UpdateSummary();
    OnCartChanged(this);
}

int VQPfUIOrderAppCart::TotalBoxCount() const {
    int boxes = 0;
    for (const VQCartItemData& line : _cartItems)
        boxes += line.ItemCount;
    return boxes;
}

float VQPfUIOrderAppCart::TotalPrice() const {
    float price = 0;
    for (const VQCartItemData& line : _cartItems) {
        if (const auto* row = InventoryLookup::RowOf(line.InventoryItemType))
            price += row->BoxPrice() * float(line.ItemCount);
    }
    // Rounding happens once, on the sum, so rounding errors of single lines cannot add up: 3 boxes
    // at 2.5 and 2 at 4 give 7.5 + 8 = 15.5 before rounding.
    return AfxGlobal::RoundMoney(price);
}

void VQPfUIOrderAppCart::_UpdateSummary() {
    if (eng::Text* t = _textTotalUnitCount.Get()) t->SetText("x " + std::to_string(TotalBoxCount()));
    if (eng::Text* t = _textTotalPrice.Get()) t->SetText(AfxGlobal::PriceToString(TotalPrice(), false, true, true));
}

void VQPfUIOrderAppCart::_OnButtonBuy() {
    const int boxes = TotalBoxCount();
    // Kept in a local because TotalPrice() would be 0 once the cart is cleared below.
    const float price = TotalPrice();
    if (_cartItems.empty() || boxes <= 0 || price <= 0) return;
    ArchiveItems* items = OrderAppLookup::Items();
    if (!items) return;
    if (price > items->Money() && !AfxGlobal::IsTwoPriceSame(price, items->Money())) {
        OrderAppLookup::Inform("TextNotEnoughMoney", kInformDuration);
        return;
    }
    std::vector<VQType> ordered;
    // One entry per box: lines A x 2 and B x 1 become A, A, B.
    for (const VQCartItemData& line : _cartItems)
        ordered.insert(ordered.end(), size_t(std::max(0, line.ItemCount)), line.InventoryItemType);
    if (ordered.empty()) return;
    // Nothing is charged or reported unless the cafe took the order.
    if (!VQGameManager::HasInstance()) return;
    VQGameManagerOrder* order = VQGameManager::Instance()->Order();
    if (!order || !order->AddNewOrder(ordered, false, 0, price)) return;

    // Must run before clear(), because the store page's handler reads the ordered lines from this
    // cart.
    OnEventInventoryPurchased(this, price);
    _cartItems.clear();
    _OnCartItemsChanged();
    // The equality test above can pass a price slightly over the balance; taking the smaller of
    // the two keeps this charge from exceeding the money held.
    VQGameManager::AddMoney(-std::min(price, items->Money()));
    OrderAppLookup::Inform("MessageProductOrdered", kInformDuration);
    OnEventForceAppClose(this);
}

}  // namespace cafe
