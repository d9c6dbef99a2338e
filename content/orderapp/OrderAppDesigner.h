/*
 * Writes the order app's references and numbers into its components after a builder has created
 * them. Setters with few values take them as arguments, while those with many take a plain struct
 * that the builder fills first. Most then pass the component to Wire, followed by pairs of member
 * pointer and value. The setters create nothing and keep no state: they only store what they are
 * given, so objects must exist before they are wired, and a nested component needs its own call.
 */
#pragma once
// The order app's designer values: the one place where its templates set the references and
// numbers that a designer would set in an editor.
#include <string>
#include <utility>
#include <vector>

#include "content/core/DesignerWire.h"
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

// Access to a member is checked where its pointer is formed, so naming the fields inside this
// specialisation is enough and Wire needs no access of its own. The functions are defined in the
// class and thus implicitly inline, which lets several builder files include this header.
template <>
struct eng::Designer<struct OrderAppTag> {
    using Tab = cafe::VQPfUIOrderAppPageBase::VQTabMenuItemType;

    // Everything a page's base class is given. The defaults let a builder fill in only what its
    // page has: one without sub-tabs leaves strip null, pages empty and defaultTab at None.
    struct Page {
        Tab type = Tab::None;
        eng::RectTransform* show = nullptr;
        eng::RectTransform* move = nullptr;
        // Local position for the hidden state, stored as _hideLocalPos; it belongs with move and
        // duration, which describe the same slide.
        eng::Vector3 hide{0};
        float duration = 0;
        cafe::VQPfUIMyGameTabMenuHandler* strip = nullptr;
        // The sub-pages that go with strip. The pointers are copied into the page, so the
        // sub-pages must be created before SetPage is called.
        std::vector<cafe::VQPfUIOrderAppPageBase*> pages;
        Tab defaultTab = Tab::None;
    };
    // Writes only fields that the base class declares, so it serves different kinds of page. What
    // a page adds of its own goes through another setter, such as Store for the cart or Products
    // for the list.
    static void SetPage(cafe::VQPfUIOrderAppPageBase& p, const Page& v) {
        using P = cafe::VQPfUIOrderAppPageBase;
        // Each member pointer is followed by its value. Keep the pairs together when adding a
        // field: show and move have the same type, so swapping them still compiles.
        cafe::content::Wire(p, &P::_tabpageType, v.type, &P::_pivotShow, v.show, &P::_pivotMove, v.move,
                            &P::_hideLocalPos, v.hide, &P::_durationMove, v.duration, &P::_tabMainMenu, v.strip,
                            &P::_tabPages, v.pages, &P::_defaultTabMenu, v.defaultTab);
    }
    // Sets the money and energy displays and the exit button. The first two share one type, so
    // their order at the call matters and the compiler will not catch a swap.
    static void App(cafe::VQPfUIOrderApp& a, cafe::VQPfUIMoney* money, cafe::VQPfUIMoney* energy,
                    cafe::VQPfUISimpleButton* exit) {
        using A = cafe::VQPfUIOrderApp;
        cafe::content::Wire(a, &A::_uiMoney, money, &A::_uiEnergy, energy, &A::_btnExit, exit);
    }
    // Links the handler to the control it drives. The look of the strip is set on the control
    // itself, with NamesOnly or Vertical.
    static void StripOf(cafe::VQPfUIMyGameTabMenuHandler& h, cafe::VQPfUITabMenuControl* control) {
        h._tabMenu = control;
    }
    // Sub-tab strips carry names only.
    static void NamesOnly(cafe::VQPfUITabMenuControl& c) { c._showMenuItemIcon = false; }
    // Sets the direction and the gap together, so that a strip turned vertical also gets a gap
    // meant for that direction.
    static void Vertical(cafe::VQPfUITabMenuControl& c, float gap) {
        c._layoutStyle = cafe::VQPfUITabMenuControl::VQLayoutStyle::Vertical;
        c._gap = gap;
    }
    static void Store(cafe::VQPfUIOrderAppPageStore& s, cafe::VQPfUIOrderAppCart* cart) { s._cart = cart; }
    // The row is given by name and not by pointer, so a misspelt name still compiles. The string
    // is taken by value and moved on, which spares a copy when the caller passes a temporary.
    static void Products(cafe::VQPfUIOrderAppPageStoreInventoryItemBase& p, eng::RecyclingListView* list,
                         std::string rowName, cafe::VQPfUISimpleButton* filter) {
        using P = cafe::VQPfUIOrderAppPageStoreInventoryItemBase;
        cafe::content::Wire(p, &P::_listViewInventory, list, &P::_scrollViewPrefabItemName, std::move(rowName),
                            &P::_btnFilter, filter);
    }
    // One list row holds several product cards. Only the pointers are stored here; each card's own
    // fields are filled by SetCard.
    static void Row(cafe::VQPfUIOrderAppStoreInventoryItemList& r,
                    const std::vector<cafe::VQPfUIOrderAppStoreInventoryItem*>& cards) {
        cafe::content::Wire(r, &cafe::VQPfUIOrderAppStoreInventoryItemList::_itemList, cards);
    }
    // The parts of one product card. The pointers have no defaults, so the struct should be
    // brace-initialised: members left out of the braces become null, while a plain local Card
    // would hold indeterminate pointers.
    struct Card {
        eng::Transform *pivot, *unlocked, *noRecipe, *locked;
        eng::Text *textNoRecipe, *textUnlocked;
        eng::Image* icon;
        eng::Transform *unitCountRoot, *storageRoot;
        // Six texts of one type in a row: with positional initialisation a wrong order compiles
        // and shows up only as values in the wrong labels.
        eng::Text *storageTitle, *storage, *unitCount, *name, *unitPrice, *totalPrice;
        cafe::VQPfUISimpleButton* add;
        // A list, unlike the single add button, so a card can have several buttons for its locked
        // state or, with an empty list, none.
        std::vector<cafe::VQPfUISimpleButton*> forLocked;
        eng::Transform* hintAnchor;
    };
    // Copies the whole struct into the card's fields. A new field needs a member in Card as well
    // as a pair here, or the builder's value never reaches the component.
    static void SetCard(cafe::VQPfUIOrderAppStoreInventoryItem& c, const Card& v) {
        using C = cafe::VQPfUIOrderAppStoreInventoryItem;
        cafe::content::Wire(c, &C::_pivot, v.pivot, &C::_rootRecipeUnlocked, v.unlocked, &C::_rootNoRecipeUnlocked,
                            v.noRecipe, &C::_rootRecipeLocked, v.locked, &C::_textNoRecipe, v.textNoRecipe,
                            &C::_textUnlocked, v.textUnlocked, &C::_iconItem, v.icon, &C::_rootUnitCount,
                            v.unitCountRoot, &C::_rootTextStorage, v.storageRoot, &C::_textStorageTitle,
                            v.storageTitle, &C::_textStorage, v.storage, &C::_textUnitCount, v.unitCount,
                            &C::_textInventoryItemName, v.name, &C::_textUnitPrice, v.unitPrice,
                            &C::_textTotalPrice, v.totalPrice, &C::_btnAddToCart, v.add, &C::_btnForLocked,
                            v.forLocked, &C::_parentArrowTutorial, v.hintAnchor);
    }
    // The parts of the cart panel. As in Card, the pointers have no defaults, so brace-initialise
    // it.
    struct Cart {
        eng::RectTransform* pivot;
        eng::RecyclingListView* list;
        std::string rowName;
        eng::Text *count, *price;
        cafe::VQPfUISimpleButton *buy, *removeAll;
    };
    // The struct is const here, so its row name is left intact and the builder may go on using it.
    static void SetCart(cafe::VQPfUIOrderAppCart& c, const Cart& v) {
        using C = cafe::VQPfUIOrderAppCart;
        cafe::content::Wire(c, &C::_pivot, v.pivot, &C::_listCart, v.list, &C::_scrollViewPrefabItemName,
                            v.rowName, &C::_textTotalUnitCount, v.count, &C::_textTotalPrice, v.price, &C::_btnBuy,
                            v.buy, &C::_btnRemoveAll, v.removeAll);
    }
    // Sets one line of the cart. The three texts and the three buttons each share a type: name,
    // count, price and then minus, plus, delete is the order to keep at the call.
    static void CartRow(cafe::VQPfUIOrderAppInventoryCartItem& r, eng::RectTransform* pivot, eng::Text* name,
                        eng::Text* count, eng::Text* price, cafe::VQPfUISimpleButton* minus,
                        cafe::VQPfUISimpleButton* plus, cafe::VQPfUISimpleButton* del) {
        using R = cafe::VQPfUIOrderAppInventoryCartItem;
        cafe::content::Wire(r, &R::_pivot, pivot, &R::_textInventoryItemName, name, &R::_textUnitCount, count,
                            &R::_textTotalPrice, price, &R::_btnMinus, minus, &R::_btnPlus, plus, &R::_btnDelete,
                            del);
    }
    // The exit button is stored as _btnEmptyExit. The entries are stored in the order given, and
    // each needs its own FilterEntry call for its type, button and check mark.
    static void Filter(cafe::VQPfUIOrderAppFilter& f, eng::Transform* pivot, eng::Transform* rootScale,
                       cafe::VQPfUISimpleButton* exit, const std::vector<cafe::VQPfUIOrderAppFilterItem*>& entries) {
        using F = cafe::VQPfUIOrderAppFilter;
        cafe::content::Wire(f, &F::_pivot, pivot, &F::_rootScale, rootScale, &F::_btnEmptyExit, exit, &F::_filters,
                            entries);
    }
    // The plate type ties the entry to one kind of interactable; the label is a separate text, so
    // the two have to be chosen to match.
    static void FilterEntry(cafe::VQPfUIOrderAppFilterItem& e, cafe::VQInteractableType::VQType plate,
                            cafe::VQPfUISimpleButton* button, eng::Image* check, eng::Text* name) {
        using E = cafe::VQPfUIOrderAppFilterItem;
        cafe::content::Wire(e, &E::_plateType, plate, &E::_button, button, &E::_imageCheck, check,
                            &E::_textFilterName, name);
    }
    // The parts of the delivery app. The error message has a root object besides its text, so the
    // whole block can be switched and not just the words.
    struct Delivery {
        eng::RectTransform *show, *move;
        cafe::VQPfUISimpleButton* exit;
        eng::GameObject* errorRoot;
        eng::Text* errorText;
        eng::RecyclingListView* list;
        std::string cardName;
    };
    // As with the cart, the list gets its card by name, so cardName has to be the name under which
    // that card can be found.
    static void SetDelivery(cafe::VQPfUIDeliveryOrderApp& d, const Delivery& v) {
        using A = cafe::VQPfUIDeliveryOrderApp;
        cafe::content::Wire(d, &A::_pivotShow, v.show, &A::_pivotMove, v.move, &A::_btnExit, v.exit,
                            &A::_rootErrorMessage, v.errorRoot, &A::_textErrorMessage, v.errorText, &A::_listView,
                            v.list, &A::_scrollViewPrefabItemName, v.cardName);
    }
    // Stores the recipe row as the card's _prefabRecipeItem. The row's own texts are not touched
    // here; they need a separate RecipeRow call.
    static void OrderCard(cafe::VQPfUIDeliveryOrderAppOrderItem& c, cafe::VQPfUIDeliveryOrderAppOrderItemOneRecipe* row,
                          eng::Text* number, eng::Text* time, eng::Text* fee, eng::Text* total,
                          cafe::VQPfUISimpleButton* accept, cafe::VQPfUISimpleButton* decline) {
        using C = cafe::VQPfUIDeliveryOrderAppOrderItem;
        cafe::content::Wire(c, &C::_prefabRecipeItem, row, &C::_textOrderNumber, number, &C::_textOrderTime, time,
                            &C::_textDeliveryFee, fee, &C::_textTotalPrice, total, &C::_btnAcceptOrder, accept,
                            &C::_btnDeclineOrder, decline);
    }
    static void RecipeRow(cafe::VQPfUIDeliveryOrderAppOrderItemOneRecipe& r, eng::Text* name, eng::Text* price) {
        using R = cafe::VQPfUIDeliveryOrderAppOrderItemOneRecipe;
        cafe::content::Wire(r, &R::_textRecipeName, name, &R::_textRecipePrice, price);
    }
    // The icon and the tick are both images, and so easy to swap at the call: the first shows the
    // desk, the second is the check mark.
    static void DeskItem(cafe::VQPfUICashierDeskItem& d, eng::Transform* pivot, eng::RectTransform* center,
                         cafe::VQInteractableType::VQType type, eng::Image* icon, eng::Image* tick, eng::Text* name,
                         cafe::VQPfUISimpleButton* button) {
        using I = cafe::VQPfUICashierDeskItem;
        cafe::content::Wire(d, &I::_pivot, pivot, &I::_posCenter, center, &I::_cashierDeskType, type,
                            &I::_iconCashierDesk, icon, &I::_imgCheckmark, tick, &I::_textCashierDeskName, name,
                            &I::_button, button);
    }
    // Takes one dot as the pattern and the parent for the dots. The two colours are fixed here and
    // not passed in, so each progress row wired this way looks the same: gold for active dots and
    // grey for the rest.
    static void Dots(cafe::VQPfUIDotImageLevelProgress& d, eng::Image* dot, eng::Transform* root) {
        using P = cafe::VQPfUIDotImageLevelProgress;
        cafe::content::Wire(d, &P::_prefabImage, dot, &P::_rootImage, root, &P::_colorActive,
                            eng::Color{1.f, 0.78f, 0.25f, 1}, &P::_colorNonactive, eng::Color{0.55f, 0.52f, 0.55f, 1});
    }
};

namespace cafe::content {
using OrderAppDesigner = eng::Designer<OrderAppTag>;
}  // namespace cafe::content
