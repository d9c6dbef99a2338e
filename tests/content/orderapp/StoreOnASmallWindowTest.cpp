// The store read and used on the desktop's smallest window, 960 x 540, with real pointer input.
#include <gtest/gtest.h>

#include <cctype>

#include "OrderAppFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/orderapp/store/VQPfUIOrderAppCart.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItem.h"
#include "game/ui/tabs/VQPfUITabMenuItem.h"

namespace cafe::test {
namespace {

// An axis-aligned box in the same coordinates the pointer uses, so a box's centre can be touched
// directly. A point on an edge counts as inside.
struct Box {
    float x0, y0, x1, y1;
    bool Contains(eng::Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    // The slack widens the outer box on all four sides: with a slack of 1, an outer edge at 0
    // still accepts an inner edge at -0.5.
    bool Contains(const Box& b, float slack) const {
        return b.x0 >= x0 - slack && b.x1 <= x1 + slack && b.y0 >= y0 - slack && b.y1 <= y1 + slack;
    }
    eng::Vector2 Center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

Box BoxOf(const eng::RectTransform* rt) {
    // Corners 0 and 2 lie opposite each other, so two of the four are enough. The min and max keep
    // x0 <= x1 and y0 <= y1 even when a negative scale swaps them.
    eng::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// Clipped away by a mask above it: not on screen.
bool ClippedAway(const eng::Text* t) {
    // Only the centre decides: a text cut by a mask's edge still counts as on screen while its
    // middle shows. The walk starts at the parent and one mask that leaves the centre out is
    // enough, however far up it sits.
    const eng::Vector2 c = BoxOf(t->rectTransform()).Center();
    for (const eng::Transform* p = t->transform()->parent(); p; p = p->parent()) {
        if (p->gameObject()->GetComponent<eng::RectMask2D>()) {
            if (const auto* rt = eng::RectTransform::Of(p); rt && !BoxOf(rt).Contains(c)) return true;
        }
    }
    return false;
}

class StoreOnASmallWindow : public OrderAppTest {
protected:
    // The window is resized before the launch, so the phone opens at the small size. The frames
    // after it let the opening finish before a test measures or touches anything.
    void SetUp() override {
        OrderAppTest::SetUp();
        eng::Screen::SetSize(960, 540);
        SetCafeLevel(2);
        director.Launch(Tab::Store, Tab::None);
        Frames(40);
    }
    eng::Transform* Phone() const { return director.app->MovePivot(); }
};

TEST_F(StoreOnASmallWindow, TextsAreReadableInsideTheirBoxesAndButtonsBigEnoughAllOnThePhone) {
    // Two cart lines put the cart's own row texts among those measured below.
    Store()->Cart()->AddCartItem(VQType::FoodIngredient_CoffeeBean);
    Store()->Cart()->AddCartItem(VQType::FoodCake_Chocolate);
    Frames(3);
    // The pixel sizes below depend on this scale: at 0.5, a font of 28 canvas units comes out at
    // exactly the 14 pixels asked for.
    ASSERT_NEAR(director.app->transform()->lossyScale().y, 0.5f, 0.01f) << "the canvas follows the window";
    const Box phone = BoxOf(eng::RectTransform::Of(Phone()));
    int checked = 0;
    for (eng::Text* t : eng::FindObjectsOfType<eng::Text>()) {
        if (t->text().empty() || t->alpha() <= 0 || !t->GetComponentInParent<VQPfUIOrderApp>()) continue;
        if (ClippedAway(t)) continue;
        const std::string who = t->gameObject()->name() + " \"" + t->text() + "\"";
        const auto& l = t->layout();
        const float pixels = l.fontSize * t->transform()->lossyScale().y;
        EXPECT_GE(pixels, 14.f - 1e-3f) << who;
        // Both the laid-out block and the rect are in the text's own units, so no scale is applied
        // here, unlike the font size above.
        const eng::Vector2 box = t->rectTransform()->rect().size();
        EXPECT_LE(l.blockSize.x, box.x + 1) << who;
        EXPECT_LE(l.blockSize.y, box.y + 1) << who;
        // Spaces may or may not yield a glyph, so only the other characters set the lower bound.
        // The cast matters because isspace is undefined for negative char values.
        size_t visible = 0;
        for (char c : t->text())
            visible += std::isspace(static_cast<unsigned char>(c)) ? 0 : 1;
        EXPECT_GE(l.glyphs.size(), visible) << who << " is cut off";
        EXPECT_TRUE(phone.Contains(BoxOf(t->rectTransform()), 1)) << who << " is off the phone";
        ++checked;
    }
    // Without this the loop would pass just as well if it had found no text at all.
    EXPECT_GT(checked, 20);
    for (auto* b : eng::FindObjectsOfType<VQPfUISimpleButton>()) {
        if (!b->GetComponentInParent<VQPfUIOrderApp>() || !b->gameObject()->activeInHierarchy()) continue;
        // The rect of the button's centre point is measured, not that of the button's own object.
        // At scale 0.5 a side needs 96 canvas units to reach 48 pixels.
        const Box bb = BoxOf(eng::RectTransform::Of(b->GetCenterPoint()));
        EXPECT_GE(bb.x1 - bb.x0, 48.f - 1e-3f) << b->gameObject()->name();
        EXPECT_GE(bb.y1 - bb.y0, 48.f - 1e-3f) << b->gameObject()->name();
    }
}

TEST_F(StoreOnASmallWindow, DraggingTheListAddsNothingThenTwoCardsGoInAndBuyOrders) {
    auto* list = Products()->ListView();
    const Box view = BoxOf(list->scrollRect()->viewport());
    // The finger starts at -60 from the view's centre and, after eight steps of 20, ends at +100.
    // Each step gets its own frame, so the list sees a gradual drag and not one jump.
    const eng::Vector2 from = view.Center() + eng::Vector2{0, -60};
    Touch(eng::PointerPhase::Down, from);
    Frame();
    for (int i = 1; i <= 8; ++i) {
        Touch(eng::PointerPhase::Move, from + eng::Vector2{0, 20.f * float(i)});
        Frame();
    }
    Touch(eng::PointerPhase::Up, from + eng::Vector2{0, 160});
    Frames(30);
    EXPECT_TRUE(Store()->Cart()->GetAllCartItems().empty()) << "a drag over a card adds nothing";

    list->SetRowCount(list->rowCount(), true);
    Frames(3);
    std::vector<VQPfUIOrderAppStoreInventoryItem*> cards;
    for (auto* c : eng::FindObjectsOfType<VQPfUIOrderAppStoreInventoryItem>()) {
        if (!c->gameObject()->activeInHierarchy() || !c->AddToCartButton()->gameObject()->activeInHierarchy()) continue;
        // A button whose centre lies outside the viewport can't be tapped where it stands, so its
        // card is no candidate.
        if (!view.Contains(eng::Vector2(c->AddToCartButton()->GetCenterPosition()))) continue;
        cards.push_back(c);
    }
    // This has to stop the test, as the next lines index the first two cards.
    ASSERT_GE(cards.size(), 2u);
    TapButton(cards[0]->AddToCartButton());
    TapButton(cards[1]->AddToCartButton());
    VQPfUIOrderAppCart* cart = Store()->Cart();
    ASSERT_EQ(cart->GetAllCartItems().size(), 2u);
    // The price is read before the tap because buying empties the cart.
    const float price = cart->TotalPrice();
    TapButton(cart->GetButtonBuy());
    EXPECT_FLOAT_EQ(Money(), 350 - price);
    EXPECT_EQ(director.app, nullptr);
    // One event goes out for each box, and two lines of one box make two.
    EXPECT_EQ(director.Of(Event::Cafe_InventoryOrdered).size(), 2u);
}

// Every sub-tab strip with each of its tabs raised: the raised tab stays inside the content's
// mask, and no tab covers a list of the page below it.
TEST_F(StoreOnASmallWindow, RaisedSubTabsStayWhole) {
    SetCafeLevel(20);
    // Each main tab is paired with the sub-tabs of its strip. The loops raise them one at a time,
    // 3 + 4 + 3 + 4 = 14 states, and compare every tab of the strip in each state.
    const std::vector<std::pair<Tab, std::vector<Tab>>> routers = {
        {Tab::Store, {Tab::Store_Procuct, Tab::Store_Furniture, Tab::Store_Decorator}},
        {Tab::Manage,
         {Tab::Manage_License, Tab::Manage_MenuPrice, Tab::Manage_ServiceGrowth, Tab::Manage_AreaGrowth}},
        {Tab::Staff, {Tab::Staff_Barista, Tab::Staff_StockClerk, Tab::Staff_Busser}},
        {Tab::Service,
         {Tab::Service_Service, Tab::Service_Skin_Cafe, Tab::Service_Skin_CafeFloor,
          Tab::Service_Skin_Staff}},
    };
    for (const auto& [main, subs] : routers) {
        for (Tab sub : subs) {
            director.app->SetActiveTabMenu(main, sub);
            Frames(40);
            auto* router = director.app->SubPageOf(main);
            ASSERT_NE(router, nullptr) << int(main);
            VQPfUIMyGameTabMenuHandler* strip = router->TabMainMenu();
            ASSERT_NE(strip, nullptr) << int(main);
            VQPfUITabMenuItem* active = strip->GetTabMenuItemOf(sub);
            ASSERT_NE(active, nullptr) << int(sub);
            // The nearest mask is the one wanted, so the walk begins at the strip itself and stops
            // at the first hit.
            const eng::RectTransform* mask = nullptr;
            for (const eng::Transform* p = strip->transform(); p && !mask; p = p->parent()) {
                if (p->gameObject()->GetComponent<eng::RectMask2D>()) mask = eng::RectTransform::Of(p);
            }
            ASSERT_NE(mask, nullptr);
            EXPECT_TRUE(BoxOf(mask).Contains(BoxOf(active->MovePivot()), 0.5f))
                << "tab " << int(sub) << " is clipped";
            // The raised tab is part of this loop too, so it is held to the same height and
            // overlap rules as its neighbours.
            for (Tab other : subs) {
                const Box tab = BoxOf(strip->GetTabMenuItemOf(other)->MovePivot());
                EXPECT_GE(tab.y1 - tab.y0, 48.f - 1e-3f) << int(other);
                for (auto* list : eng::FindObjectsOfType<eng::RecyclingListView>()) {
                    if (!list->gameObject()->activeInHierarchy() || !list->scrollRect()) continue;
                    if (!list->GetComponentInParent<VQPfUIOrderApp>()) continue;
                    const Box view = BoxOf(list->scrollRect()->viewport());
                    // Two boxes are apart when they are separated along at least one axis. Half a
                    // pixel of overlap is forgiven: a list ending at 100.4 passes beside a tab
                    // starting at 100.
                    const bool apart = view.x1 <= tab.x0 + 0.5f || view.x0 >= tab.x1 - 0.5f ||
                                       view.y1 <= tab.y0 + 0.5f || view.y0 >= tab.y1 - 0.5f;
                    EXPECT_TRUE(apart) << "tab " << int(other) << " covers list "
                                       << list->gameObject()->name() << " with tab " << int(sub) << " raised";
                }
            }
        }
    }
}

}  // namespace
}  // namespace cafe::test
