#pragma once
// The order app's designer values: the one place where its templates set the references and
// numbers that a designer would set in an editor.
#include <string>
#include <utility>
#include <vector>

#include "game/core/util/VQPfUIEffectUIParticleAutoDestroy.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderApp.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItem.h"
#include "game/orderapp/delivery/VQPfUIDeliveryOrderAppOrderItemOneRecipe.h"
#include "game/orderapp/shell/VQPfUIOrderApp.h"
#include "game/orderapp/shell/VQPfUIOrderAppPageBase.h"
#include "game/orderapp/store/VQPfUIOrderAppCart.h"
#include "game/orderapp/store/VQPfUIOrderAppFilter.h"
#include "game/orderapp/store/VQPfUIOrderAppFilterItem.h"
#include "game/orderapp/store/VQPfUIOrderAppInventoryCartItem.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStore.h"
#include "game/orderapp/store/VQPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItem.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItemList.h"
#include "game/orderapp/widgets/VQPfUICashierDeskItem.h"
#include "game/orderapp/widgets/VQPfUIDotImageLevelProgress.h"
#include "game/ui/tabs/VQPfUIMyGameTabMenuHandler.h"

template <>
struct eng::Designer<struct OrderAppTag> {
    using Tab = cafe::VQPfUIOrderAppPageBase::VQTabMenuItemType;

    struct Page {
        Tab type = Tab::None;
        eng::RectTransform* show = nullptr;
        eng::RectTransform* move = nullptr;
        eng::Vector3 hide{0};
        float duration = 0;
        cafe::VQPfUIMyGameTabMenuHandler* strip = nullptr;
        std::vector<cafe::VQPfUIOrderAppPageBase*> pages;
        Tab defaultTab = Tab::None;
    };
    static void SetPage(cafe::VQPfUIOrderAppPageBase& p, const Page& v) {
        p._tabpageType = v.type;
        p._pivotShow = v.show;
        p._pivotMove = v.move;
        p._hideLocalPos = v.hide;
        p._durationMove = v.duration;
        p._tabMainMenu = v.strip;
        p._tabPages.clear();
        for (auto* sub : v.pages)
            p._tabPages.emplace_back(sub);
        p._defaultTabMenu = v.defaultTab;
    }
    static void App(cafe::VQPfUIOrderApp& a, cafe::VQPfUIMoney* money, cafe::VQPfUIMoney* energy,
                    cafe::VQPfUISimpleButton* exit) {
        a._uiMoney = money;
        a._uiEnergy = energy;
        a._btnExit = exit;
    }
    static void StripOf(cafe::VQPfUIMyGameTabMenuHandler& h, cafe::VQPfUITabMenuControl* control) {
        h._tabMenu = control;
    }
    // Sub-tab strips carry names only.
    static void NamesOnly(cafe::VQPfUITabMenuControl& c) { c._showMenuItemIcon = false; }
    static void Vertical(cafe::VQPfUITabMenuControl& c, float gap) {
        c._layoutStyle = cafe::VQPfUITabMenuControl::VQLayoutStyle::Vertical;
        c._gap = gap;
    }
    static void Store(cafe::VQPfUIOrderAppPageStore& s, cafe::VQPfUIOrderAppCart* cart) { s._cart = cart; }
    static void Products(cafe::VQPfUIOrderAppPageStoreInventoryItemBase& p, eng::RecyclingListView* list,
                         std::string rowName, cafe::VQPfUISimpleButton* filter) {
        p._listViewInventory = list;
        p._scrollViewPrefabItemName = std::move(rowName);
        p._btnFilter = filter;
    }
    static void Row(cafe::VQPfUIOrderAppStoreInventoryItemList& r,
                    const std::vector<cafe::VQPfUIOrderAppStoreInventoryItem*>& cards) {
        r._itemList.clear();
        for (auto* c : cards)
            r._itemList.emplace_back(c);
    }
    struct Card {
        eng::Transform *pivot, *unlocked, *noRecipe, *locked;
        eng::Text *textNoRecipe, *textUnlocked;
        eng::Image* icon;
        eng::Transform *unitCountRoot, *storageRoot;
        eng::Text *storageTitle, *storage, *unitCount, *name, *unitPrice, *totalPrice;
        cafe::VQPfUISimpleButton* add;
        std::vector<cafe::VQPfUISimpleButton*> forLocked;
        eng::Transform* hintAnchor;
    };
    static void SetCard(cafe::VQPfUIOrderAppStoreInventoryItem& c, const Card& v) {
        c._pivot = v.pivot;
        c._rootRecipeUnlocked = v.unlocked;
        c._rootNoRecipeUnlocked = v.noRecipe;
        c._rootRecipeLocked = v.locked;
        c._textNoRecipe = v.textNoRecipe;
        c._textUnlocked = v.textUnlocked;
        c._iconItem = v.icon;
        c._rootUnitCount = v.unitCountRoot;
        c._rootTextStorage = v.storageRoot;
        c._textStorageTitle = v.storageTitle;
        c._textStorage = v.storage;
        c._textUnitCount = v.unitCount;
        c._textInventoryItemName = v.name;
        c._textUnitPrice = v.unitPrice;
        c._textTotalPrice = v.totalPrice;
        c._btnAddToCart = v.add;
        c._btnForLocked.clear();
        for (auto* b : v.forLocked)
            c._btnForLocked.emplace_back(b);
        c._parentArrowTutorial = v.hintAnchor;
    }
    struct Cart {
        eng::RectTransform* pivot;
        eng::RecyclingListView* list;
        std::string rowName;
        eng::Text *count, *price;
        cafe::VQPfUISimpleButton *buy, *removeAll;
    };
    static void SetCart(cafe::VQPfUIOrderAppCart& c, const Cart& v) {
        c._pivot = v.pivot;
        c._listCart = v.list;
        c._scrollViewPrefabItemName = v.rowName;
        c._textTotalUnitCount = v.count;
        c._textTotalPrice = v.price;
        c._btnBuy = v.buy;
        c._btnRemoveAll = v.removeAll;
    }
    static void CartRow(cafe::VQPfUIOrderAppInventoryCartItem& r, eng::RectTransform* pivot, eng::Text* name,
                        eng::Text* count, eng::Text* price, cafe::VQPfUISimpleButton* minus,
                        cafe::VQPfUISimpleButton* plus, cafe::VQPfUISimpleButton* del) {
        r._pivot = pivot;
        r._textInventoryItemName = name;
        r._textUnitCount = count;
        r._textTotalPrice = price;
        r._btnMinus = minus;
        r._btnPlus = plus;
        r._btnDelete = del;
    }
    static void Filter(cafe::VQPfUIOrderAppFilter& f, eng::Transform* pivot, eng::Transform* rootScale,
                       cafe::VQPfUISimpleButton* exit, const std::vector<cafe::VQPfUIOrderAppFilterItem*>& entries) {
        f._pivot = pivot;
        f._rootScale = rootScale;
        f._btnEmptyExit = exit;
        f._filters.clear();
        for (auto* e : entries)
            f._filters.emplace_back(e);
    }
    static void FilterEntry(cafe::VQPfUIOrderAppFilterItem& e, cafe::VQInteractableType::VQType plate,
                            cafe::VQPfUISimpleButton* button, eng::Image* check, eng::Text* name) {
        e._plateType = plate;
        e._button = button;
        e._imageCheck = check;
        e._textFilterName = name;
    }
    struct Delivery {
        eng::RectTransform *show, *move;
        cafe::VQPfUISimpleButton* exit;
        eng::GameObject* errorRoot;
        eng::Text* errorText;
        eng::RecyclingListView* list;
        std::string cardName;
    };
    static void SetDelivery(cafe::VQPfUIDeliveryOrderApp& d, const Delivery& v) {
        d._pivotShow = v.show;
        d._pivotMove = v.move;
        d._btnExit = v.exit;
        d._rootErrorMessage = v.errorRoot;
        d._textErrorMessage = v.errorText;
        d._listView = v.list;
        d._scrollViewPrefabItemName = v.cardName;
    }
    static void OrderCard(cafe::VQPfUIDeliveryOrderAppOrderItem& c, cafe::VQPfUIDeliveryOrderAppOrderItemOneRecipe* row,
                          eng::Text* number, eng::Text* time, eng::Text* fee, eng::Text* total,
                          cafe::VQPfUISimpleButton* accept, cafe::VQPfUISimpleButton* decline) {
        c._prefabRecipeItem = row;
        c._textOrderNumber = number;
        c._textOrderTime = time;
        c._textDeliveryFee = fee;
        c._textTotalPrice = total;
        c._btnAcceptOrder = accept;
        c._btnDeclineOrder = decline;
    }
    static void RecipeRow(cafe::VQPfUIDeliveryOrderAppOrderItemOneRecipe& r, eng::Text* name, eng::Text* price) {
        r._textRecipeName = name;
        r._textRecipePrice = price;
    }
    static void DeskItem(cafe::VQPfUICashierDeskItem& d, eng::Transform* pivot, eng::RectTransform* center,
                         cafe::VQInteractableType::VQType type, eng::Image* icon, eng::Image* tick, eng::Text* name,
                         cafe::VQPfUISimpleButton* button) {
        d._pivot = pivot;
        d._posCenter = center;
        d._cashierDeskType = type;
        d._iconCashierDesk = icon;
        d._imgCheckmark = tick;
        d._textCashierDeskName = name;
        d._button = button;
    }
    static void Dots(cafe::VQPfUIDotImageLevelProgress& d, eng::Image* dot, eng::Transform* root) {
        d._prefabImage = dot;
        d._rootImage = root;
        d._colorActive = eng::Color{1.f, 0.78f, 0.25f, 1};
        d._colorNonactive = eng::Color{0.55f, 0.52f, 0.55f, 1};
    }
    static void Burst(cafe::VQPfUIEffectUIParticleAutoDestroy& b, eng::ParticleSystem* ps, eng::RectTransform* mover,
                      float emitTime, float coolTime) {
        b._uiParticle = ps;
        b._moveObject = mover;
        b._autoDestroyTime = emitTime;
        b._destroyCoolTime = coolTime;
    }
};

namespace cafe::content {
using OrderAppDesigner = eng::Designer<OrderAppTag>;
}  // namespace cafe::content
