/*
 * Builds the store tab: three product list pages under a strip of sub-tabs, with one shopping cart
 * beside them that all three share. StorePage is the entry and puts the rest together: it fills
 * each list with a ProductRow of two Cards, and Cart fills its own list with a CartRow. Each row
 * is made once, as a template for its recycling list. Widgets are built first and then handed to
 * their component through OrderAppDesigner. FitLabel and FitButton are also used by the staff tab,
 * so a change to them shows there too.
 */
#include "content/orderapp/store/StoreBuilders.h"

#include "engine/core/Templates.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace cafe::content {

using S = UIStyle;
using P = OrderAppParts;
using D = OrderAppDesigner;
using Tab = D::Tab;

// Best fit picks a font size between kTextSmall and `size`, so long names or translations shrink
// instead of leaving the box. `size` should not be below kTextSmall, or the range would be upside
// down.
eng::Text* StoreBuilders::FitLabel(std::string name, eng::Transform* parent, std::string_view text, float size,
                                   eng::Vector2 pos, eng::Vector2 box, eng::Color color, bool bold,
                                   eng::TextAnchor anchor) {
    eng::Text* t = S::Label(std::move(name), parent, text, size, pos, box, color, bold, anchor);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextRange(S::kTextSmall, size);
    return t;
}

// Makes an ordinary button and then turns on best fit for the texts inside it. The upper limit is
// kTextButton whatever the button's size.
VQPfUISimpleButton* StoreBuilders::FitButton(std::string name, eng::Transform* parent, UIStyle::Face face,
                                             std::string_view title, eng::Vector2 pos, eng::Vector2 size,
                                             const std::string& icon) {
    VQPfUISimpleButton* b = S::Button(std::move(name), parent, face, title, pos, size, icon);
    // The argument true includes inactive children, so a text that is hidden at this point gets
    // the same range.
    for (eng::Text* t : b->gameObject()->GetComponentsInChildren<eng::Text>(true)) {
        t->SetResizeTextForBestFit(true);
        t->SetResizeTextRange(S::kTextSmall, S::kTextButton);
    }
    return b;
}

// Builds one product card centred at x in its row. Texts start without content and are filled
// through the component. Two veils cover the full card, one for a locked product and one for a
// missing recipe, each with its own message and tap button.
VQPfUIOrderAppStoreInventoryItem* StoreBuilders::Card(eng::Transform* row, float x) {
    const eng::Vector2 size{kCardWidth, kCardHeight};
    auto* rootRt = eng::UIFactory::CreateRect("Card", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, size);
    eng::RectTransform* pivot = P::Stretch("Pivot", rootRt);
    eng::Image* panel = S::Panel("Panel", pivot, {0, 0}, size);
    eng::Transform* p = panel->transform();
    eng::Image* icon = S::Icon("Icon", p, "", {-131, 85}, {128, 128});
    eng::Text* name = FitLabel("Name", p, "", S::kTextBody, {70, 125}, {270, 76}, S::kInk, true,
                               eng::TextAnchor::MiddleLeft);
    S::Label("UnitCaption", p, P::Text("TextUnit", "Unit"), S::kTextSmall, {20, 70}, {110, 40}, S::kMuted, false,
             eng::TextAnchor::MiddleLeft);
    eng::Text* unitPrice = FitLabel("UnitPrice", p, "", S::kTextSmall, {145, 70}, {120, 40}, S::kInk, false,
                                    eng::TextAnchor::MiddleRight);
    S::Label("BoxCaption", p, P::Text("TextBox", "Box"), S::kTextSmall, {20, 28}, {110, 40}, S::kMuted, false,
             eng::TextAnchor::MiddleLeft);
    eng::Text* boxPrice = FitLabel("BoxPrice", p, "", S::kTextBody, {145, 28}, {120, 44}, S::kInk, true,
                                   eng::TextAnchor::MiddleRight);

    // Title and value are two lines of 40 stacked in a box of 80, at 20 and -20. They share one
    // root, so the whole storage block can be hidden at once.
    auto* storage = eng::UIFactory::CreateRect("Storage", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -48}, {400, 80});
    eng::Text* storageTitle = S::Label("Title", storage, "", S::kTextSmall, {0, 20}, {400, 40}, S::kMuted);
    eng::Text* storageValue = FitLabel("Value", storage, "", S::kTextSmall, {0, -20}, {400, 40}, S::kInk, true,
                                       eng::TextAnchor::MiddleCenter);

    eng::Image* pill = S::Inset("UnitCount", p, {-131, -128}, {128, 56});
    pill->SetColor({0.36f, 0.27f, 0.33f, 1});
    eng::Text* unitCount = S::Label("Count", pill->transform(), "", S::kTextSmall, {0, 0}, {120, 48}, S::kWhite, true);

    // Holds the add button alone; the prices, the storage and the unit count lie outside it and do
    // not vanish with it.
    eng::RectTransform* unlocked = P::Stretch("Unlocked", p);
    VQPfUISimpleButton* add = FitButton("Add", unlocked, S::Face::Primary, P::Text("TextAdd", "Add"), {85, -128},
                                        {240, 96}, "Sprites/UI/Symbols/Plus");
    eng::Transform* hintAnchor = add->GetCenterPoint();

    // Gathers the tap buttons of both veils in one list, the locked veil's first, so the component
    // can treat a tap on either in the same way.
    std::vector<VQPfUISimpleButton*> forLocked;
    eng::Image* lockedVeil = P::Veil("Locked", p, P::kLockedVeil);
    S::Icon("Lock", lockedVeil->transform(), "Sprites/UI/Symbols/Lock", {0, 60}, {112, 112});
    eng::Text* lockedText = FitLabel("Text", lockedVeil->transform(), "", S::kTextBody, {0, -50}, {390, 60},
                                     S::kWhite, true, eng::TextAnchor::MiddleCenter);
    VQPfUISimpleButton* lockedButton = S::Button("Tap", lockedVeil->transform(), S::Face::Clear, "", {0, 0}, size);
    S::Fill(lockedButton);
    forLocked.push_back(lockedButton);

    // Made after the locked veil, so it would draw on top if both were active.
    eng::Image* recipeVeil = P::Veil("NoRecipe", p, P::kNoRecipeVeil);
    S::Icon("Icon", recipeVeil->transform(), "Sprites/UI/Exclamation", {0, 60}, {112, 112});
    eng::Text* recipeText = FitLabel("Text", recipeVeil->transform(), "", S::kTextBody, {0, -50}, {390, 60},
                                     S::kWhite, true, eng::TextAnchor::MiddleCenter);
    VQPfUISimpleButton* recipeButton = S::Button("Tap", recipeVeil->transform(), S::Face::Clear, "", {0, 0}, size);
    S::Fill(recipeButton);
    forLocked.push_back(recipeButton);

    auto* card = rootRt->gameObject()->AddComponent<VQPfUIOrderAppStoreInventoryItem>();
    // Some names differ between the two sides: textUnlocked receives the text on the locked veil,
    // and totalPrice the price of a box.
    D::Card c{};
    c.pivot = pivot;
    c.unlocked = unlocked;
    c.noRecipe = recipeVeil->transform();
    c.locked = lockedVeil->transform();
    c.textNoRecipe = recipeText;
    c.textUnlocked = lockedText;
    c.icon = icon;
    c.unitCountRoot = pill->transform();
    c.storageRoot = storage;
    c.storageTitle = storageTitle;
    c.storage = storageValue;
    c.unitCount = unitCount;
    c.name = name;
    c.unitPrice = unitPrice;
    c.totalPrice = boxPrice;
    c.add = add;
    c.forLocked = forLocked;
    c.hintAnchor = hintAnchor;
    D::SetCard(*card, c);
    return card;
}

// One list row shows two products. The anchors stretch it across the list, and the extra 10 in
// height leaves 5 above and below the cards.
eng::RectTransform* StoreBuilders::ProductRow(eng::Transform* list) {
    auto* row = eng::UIFactory::CreateRect(kProductRow, list, {0, 1}, {1, 1}, {0, 0}, {0, kCardHeight + 10});
    const float gap = 14;
    // The centres lie half a card plus half the gap from the middle, so the inner edges end at -7
    // and 7, which makes the gap of 14.
    auto* left = Card(row, -(kCardWidth + gap) * 0.5f);
    auto* right = Card(row, (kCardWidth + gap) * 0.5f);
    auto* r = row->gameObject()->AddComponent<VQPfUIOrderAppStoreInventoryItemList>();
    // Left comes before right, so the pair is handed over in reading order.
    D::Row(*r, {left, right});
    return row;
}

// Builds a cart line: name and price above, the amount controls and delete below. The row is 176
// high and its panel 170, which leaves 3 above and below.
eng::RectTransform* StoreBuilders::CartRow(eng::Transform* list) {
    auto* row = eng::UIFactory::CreateRect(kCartRow, list, {0, 1}, {1, 1}, {0, 0}, {0, 176});
    eng::RectTransform* pivot = P::Stretch("Pivot", row);
    eng::Image* panel = S::Inset("Panel", pivot, {0, 0}, {392, 170});
    eng::Transform* p = panel->transform();
    eng::Text* name = FitLabel("Name", p, "", S::kTextBody, {-64, 44}, {248, 48}, S::kInk, true,
                               eng::TextAnchor::MiddleLeft);
    eng::Text* price = FitLabel("Price", p, "", S::kTextBody, {126, 44}, {124, 48}, S::kInk, true,
                                eng::TextAnchor::MiddleRight);
    // The lower line is tightly packed: minus ends at -98, the count spans -94 to -22, plus spans
    // -18 to 78 and delete starts at 98. The wider space of 20 keeps delete apart from plus.
    VQPfUISimpleButton* minus = S::Button("Minus", p, S::Face::Round, "", {-146, -32}, {96, 96},
                                          "Sprites/UI/Symbols/Minus");
    eng::Text* count = S::Label("Count", p, "", S::kTextBody, {-58, -32}, {72, 48}, S::kInk, true);
    VQPfUISimpleButton* plus = S::Button("Plus", p, S::Face::Round, "", {30, -32}, {96, 96}, "Sprites/UI/Symbols/Plus");
    VQPfUISimpleButton* del = S::Button("Delete", p, S::Face::Round, "", {146, -32}, {96, 96},
                                        "Sprites/UI/Symbols/Trash");
    auto* item = row->gameObject()->AddComponent<VQPfUIOrderAppInventoryCartItem>();
    // The three buttons have the same type, as do the three texts, so only the argument order
    // tells them apart.
    D::CartRow(*item, pivot, name, count, price, minus, plus, del);
    return row;
}

// Title, list, summary and buttons are placed from the panel's top and bottom edges, so a taller
// cart gives all the extra height to the list.
VQPfUIOrderAppCart* StoreBuilders::Cart(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size) {
    eng::Image* panel = S::Panel("Cart", parent, pos, size);
    eng::Transform* p = panel->transform();
    const float top = size.y * 0.5f;
    S::Icon("CartIcon", p, "Sprites/UI/Symbols/Cart", {-size.x * 0.5f + 64, top - 54}, {88, 88});
    S::Label("Title", p, P::Text("TextCart", "Cart"), S::kTextTitle - 8, {30, top - 54}, {260, 72}, S::kInk, true,
             eng::TextAnchor::MiddleLeft);
    // For the 430 x 710 cart, top is 355, so the list runs from 247 down to -125: 372 high and
    // centred on 61. The 230 kept free at the bottom holds the summary and the buttons.
    const float listTop = top - 108, listBottom = -size.y * 0.5f + 230;
    eng::RecyclingListView* list =
        P::List("Lines", p, {0, (listTop + listBottom) * 0.5f}, {size.x - 16, listTop - listBottom}, 6);
    // The row is created under the list it serves and then registered as its template; its name,
    // kCartRow, is passed again in SetCart.
    P::AddRowTemplate(list, CartRow(list->transform()));
    const float summaryY = -size.y * 0.5f + 176;
    eng::Text* count = S::Label("Count", p, "x 0", S::kTextButton, {-size.x * 0.5f + 96, summaryY}, {160, 56},
                                S::kInk, true, eng::TextAnchor::MiddleLeft);
    eng::Text* total = FitLabel("Total", p, "$0.0", S::kTextButton, {size.x * 0.5f - 120, summaryY}, {208, 56},
                                S::kInk, true, eng::TextAnchor::MiddleRight);
    const float buttonsY = -size.y * 0.5f + 72;
    // The two buttons share the width less 48. At 430 each is 191 wide with centres at -101.5 and
    // 101.5, which leaves 12 between them and 18 at either side.
    const float w = (size.x - 48) * 0.5f;
    VQPfUISimpleButton* removeAll = FitButton("RemoveAll", p, S::Face::Cancel, P::Text("TextRemoveAll", "Remove all"),
                                              {-(w + 12) * 0.5f, buttonsY}, {w, 104});
    VQPfUISimpleButton* buy = FitButton("Buy", p, S::Face::Primary, P::Text("TextBuy", "Buy"),
                                        {(w + 12) * 0.5f, buttonsY}, {w, 104});
    auto* cart = panel->gameObject()->AddComponent<VQPfUIOrderAppCart>();
    // Buy goes before removeAll here, the reverse of the order they were made in. Both have the
    // same type, so a swap would compile.
    D::SetCart(*cart, {panel->rectTransform(), list, kCartRow, count, total, buy, removeAll});
    return cart;
}

// The strip and the cart are children of `move`, outside the clipped product area, so they stay
// still when a product page shifts sideways but travel along when the whole store page moves.
VQPfUIOrderAppPageStore* StoreBuilders::StorePage(eng::Transform* parent) {
    eng::RectTransform *show = nullptr, *move = nullptr;
    // Page also sets `show` and `move`, which start as null; nothing can be parented to them
    // before this call.
    auto* store = P::Page<VQPfUIOrderAppPageStore>("PageStore", parent, show, move);
    // The content area is 1320 x 720: products on the left, the cart on the right.
    auto* strip = P::SubTabs(move, {Tab::Store_Procuct, Tab::Store_Furniture, Tab::Store_Decorator});
    // Covers x from -660 to 220, and the cart starts at 230. Its centre is at y -5, the value
    // areaY repeats below; change both together.
    auto* area = eng::UIFactory::CreateRect("Products", move, {0.5f, 0.5f}, {0.5f, 0.5f}, {-220, -5}, {880, 710});
    // The list runs from just under the strip to the content's bottom; the filter sits beside the strip.
    const float areaY = -5, listTop = P::kSubPagesTop - 2, bottom = -P::kContentSize.y * 0.5f;
    // The product pages get an offset of 900 while this area is 880 wide, so a page moved that far
    // is fully clipped instead of showing over the cart.
    area->gameObject()->AddComponent<eng::RectMask2D>();
    std::vector<VQPfUIOrderAppPageBase*> pages;
    // The tabs must be the same, in the same order, as those given to the strip above.
    for (Tab tab : {Tab::Store_Procuct, Tab::Store_Furniture, Tab::Store_Decorator}) {
        eng::RectTransform *pShow = nullptr, *pMove = nullptr;
        auto* page = P::Page<VQPfUIOrderAppPageStoreInventoryItemBase>("Page" + std::to_string(int(tab)), area,
                                                                        pShow, pMove);
        // The list's limits are in the store page's coordinates, while its parent is centred on
        // the product area. Subtracting areaY converts them: the bottom at -360 becomes -355, the
        // lower edge of the 710 high area.
        eng::RecyclingListView* list =
            P::List("List", pMove, {0, (listTop + bottom) * 0.5f - areaY}, {880, listTop - bottom}, 8);
        P::AddRowTemplate(list, ProductRow(list->transform()));
        // Stays null for the furniture and decorator pages, and D::Products receives it that way.
        VQPfUISimpleButton* filter = nullptr;
        if (tab == Tab::Store_Procuct)
            filter = S::Button("Filter", pMove, S::Face::Secondary, "", {370, P::kSubTabY - areaY}, {120, 96},
                               "Sprites/UI/Symbols/Filter");
        D::Products(*page, list, kProductRow, filter);
        D::SetPage(*page, {tab, pShow, pMove, {900, 0, 0}, 0, nullptr, {}, Tab::None});
        pages.push_back(page);
    }
    VQPfUIOrderAppCart* cart = Cart(move, {445, -5}, {430, 710});
    D::Store(*store, cart);
    // The store page moves vertically: 760 is more than the content height of 720.
    // Tab::Store_Procuct, the last value, is one of the three tabs in the strip.
    D::SetPage(*store, {Tab::Store, show, move, {0, 760, 0}, P::kSlide, strip, pages, Tab::Store_Procuct});
    return store;
}

}  // namespace cafe::content
