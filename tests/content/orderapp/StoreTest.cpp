// The store's product lists, cards, cart and filter over the fixture's own tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "OrderAppFixture.h"
#include "engine/ui/RecyclingListView.h"
#include "game/orderapp/store/VQPfUIOrderAppCart.h"
#include "game/orderapp/store/VQPfUIOrderAppFilter.h"
#include "game/orderapp/store/VQPfUIOrderAppInventoryCartItem.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItem.h"
#include "game/orderapp/store/VQPfUIOrderAppStoreInventoryItemList.h"

// Collects the reads of the card's and cart's members in one place. The tag type is only declared,
// which is enough to keep this specialisation distinct from others of eng::Designer.
template <>
struct eng::Designer<struct StoreProbeTag> {
    // A copy of what a card shows, so it stays as it was when the card is drawn again. View fills
    // it by position: the fields are all bools and then all strings, so swapping two of the same
    // type would still compile and check the wrong thing.
    struct CardView {
        bool unlocked, noRecipe, locked, storageShown, unitCountShown;
        std::string lockedText, noRecipeText, storageTitle, storage, unitCount, unitPrice, boxPrice, name;
    };
    static CardView View(const cafe::VQPfUIOrderAppStoreInventoryItem& c) {
        // This reads the object's own flag and not its parents', and a missing reference counts as
        // off. A missing text likewise reads as empty, so View works on a card that lacks some
        // parts.
        auto on = [](const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeSelf(); };
        auto text = [](const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); };
        // Two sources differ from the field names: lockedText is read from _textUnlocked and
        // boxPrice from _textTotalPrice.
        return {on(c._rootRecipeUnlocked), on(c._rootNoRecipeUnlocked), on(c._rootRecipeLocked),
                on(c._rootTextStorage),    on(c._rootUnitCount),        text(c._textUnlocked),
                text(c._textNoRecipe),     text(c._textStorageTitle),   text(c._textStorage),
                text(c._textUnitCount),    text(c._textUnitPrice),      text(c._textTotalPrice),
                text(c._textInventoryItemName)};
    }
    // Unlike View, these two need the cart's texts to be present, as they are dereferenced
    // unchecked.
    static std::string Count(const cafe::VQPfUIOrderAppCart& c) { return c._textTotalUnitCount->text(); }
    static std::string Total(const cafe::VQPfUIOrderAppCart& c) { return c._textTotalPrice->text(); }
};

namespace cafe::test {
namespace {

using Probe = eng::Designer<StoreProbeTag>;

class StoreTest : public OrderAppTest {
protected:
    void Open() {
        director.Launch(Tab::Store, Tab::None);
        Frames(30);
    }
    // The wait lets the closing run to its end, so that the next launch can take the same phone
    // out of the pool.
    void CloseAndWait() {
        director.app->HideDialog();
        Frames(40);
    }
    // Tests that look at the cart once the app has closed take this pointer beforehand.
    VQPfUIOrderAppCart* Cart() const { return Store()->Cart(); }
    // A card of the first shown row, drawn for `type`.
    VQPfUIOrderAppStoreInventoryItem* ACard() {
        // The list must already have drawn its first row, so Open comes first. The tests then call
        // SetItemType on the card, which makes the type the list gave it irrelevant.
        auto* row = Products()->ListView()->GetShownRow(0)->GetComponent<VQPfUIOrderAppStoreInventoryItemList>();
        return row->GetItemAt(0);
    }
};

TEST_F(StoreTest, ProductsListTheUsableUnlockedStockFirstThenTheLockedByNumber) {
    Open();
    const auto& types = Products()->ProductTypes();
    ASSERT_GE(types.size(), 4u);
    EXPECT_EQ(types[0], VQType::FoodIngredient_CoffeeBean);
    EXPECT_EQ(types[1], VQType::FoodCake_Chocolate);
    // The size check above makes begin() + 2 valid. The first two entries are the unlocked ones,
    // and the order by number holds only from there on.
    EXPECT_TRUE(std::is_sorted(types.begin() + 2, types.end(), [](VQType a, VQType b) { return int(a) < int(b); }));
    // A row holds two cards, so the count rounds up: 4 types need 2 rows and 5 need 3.
    EXPECT_EQ(Products()->ListView()->rowCount(), int((types.size() + 1) / 2));
}

TEST_F(StoreTest, FridgeFilterKeepsOnlyFridgeStockAndSurvivesAReopenWhileFurnitureNeverFilters) {
    SetCafeLevel(2);
    Open();
    Products()->_OnButtonFilterItemClicked(VQType::Plate_Fridge);
    // Milk leads because it can be ordered at level 2. These five types fill three rows, the last
    // one half empty.
    const std::vector<VQType> fridge{VQType::FoodIngredient_Milk, VQType::FoodBeverage_Soda,
                                     VQType::FoodPudding_Pudding1, VQType::FoodPudding_Pudding2,
                                     VQType::FoodSand_Choco};
    EXPECT_EQ(Products()->ProductTypes(), fridge);
    EXPECT_EQ(Products()->ListView()->rowCount(), 3);

    auto* furniture = Products(Tab::Store_Furniture);
    // This must be a copy: a reference would follow the list and the comparison after the filter
    // call would prove nothing.
    const auto before = furniture->ProductTypes();
    furniture->_OnButtonFilterItemClicked(VQType::Plate_Fridge);
    EXPECT_EQ(furniture->ProductTypes(), before);
    EXPECT_EQ(before.front(), VQType::CoffeeMachine_CoffeeMachine) << "machines, then tables, then furniture";

    VQPfUIOrderApp* app = director.app;
    CloseAndWait();
    director.Launch(Tab::Store, Tab::None);
    Frames(30);
    // The filter is remembered by the phone object, so the checks below mean something only if the
    // same one came back.
    ASSERT_EQ(director.app, app) << "the same pooled phone";
    EXPECT_EQ(Products()->CurrentFilterPlateType(), VQType::Plate_Fridge);
    EXPECT_EQ(Products()->ProductTypes(), fridge);
}

TEST_F(StoreTest, CardsShowLockedNoRecipeAndOrderableStatesAroundTheUnlockLevel) {
    // In each row exactly one of the three flags is true. The text is compared only for the locked
    // and no-recipe states, so an orderable card's entry is left empty.
    struct Case {
        int level;
        VQType type;
        bool locked, noRecipe, orderable;
        std::string text;
    };
    // Milk is tried one level below its unlock level, at it and one above, which shows that the
    // level itself already unlocks. Soda at level 2 is past its lock but still lacks the recipe.
    const Case cases[] = {
        {1, VQType::FoodIngredient_Milk, true, false, false, "Unlocks at Lv. 2"},
        {2, VQType::FoodIngredient_Milk, false, false, true, ""},
        {3, VQType::FoodIngredient_Milk, false, false, true, ""},
        {2, VQType::FoodBeverage_Soda, false, true, false, "Get the recipe first"},
        {1, VQType::CoffeeMachine_CoffeeMachine, true, false, false, "Unlocks at Lv. 2"},
        {2, VQType::CoffeeMachine_CoffeeMachine, false, false, true, ""},
    };
    Open();
    VQPfUIOrderAppStoreInventoryItem* card = ACard();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(int(c.type)));
        // The level is set before the card is drawn, because the view is read straight after
        // SetItemType with no frame between.
        SetCafeLevel(c.level);
        card->SetItemType(c.type);
        const auto v = Probe::View(*card);
        EXPECT_EQ(v.locked, c.locked);
        EXPECT_EQ(v.noRecipe, c.noRecipe);
        EXPECT_EQ(v.unlocked, c.orderable);
        if (c.locked) {
            EXPECT_EQ(v.lockedText, c.text);
        }
        if (c.noRecipe) {
            EXPECT_EQ(v.noRecipeText, c.text);
        }
    }
}

TEST_F(StoreTest, CardsShowStorageOrTipAndTheUnitAndBoxPrices) {
    Open();
    VQPfUIOrderAppStoreInventoryItem* card = ACard();
    card->SetItemType(VQType::FoodIngredient_CoffeeBean);
    auto v = Probe::View(*card);
    EXPECT_EQ(v.name, "Coffee Beans");
    EXPECT_TRUE(v.storageShown);
    EXPECT_EQ(v.storageTitle, "Storage:");
    EXPECT_EQ(v.storage, "Bean Shelf");
    // The box price follows from the unit price and the count: 0.4 x 12 = 4.8.
    EXPECT_EQ(v.unitPrice, "$0.4");
    EXPECT_EQ(v.boxPrice, "$4.8");
    EXPECT_EQ(v.unitCount, "x 12");
    EXPECT_TRUE(v.unitCountShown);

    // The same card is drawn again for each type, so this also shows that the previous type's
    // title and unit count don't linger.
    card->SetItemType(VQType::DecorationPicture_Small1);
    v = Probe::View(*card);
    EXPECT_EQ(v.storageTitle, "Extra tip:");
    EXPECT_EQ(v.storage, "2%");
    EXPECT_FALSE(v.unitCountShown) << "one to a box";

    card->SetItemType(VQType::Table_TableAnd2Chair);
    EXPECT_FALSE(Probe::View(*card).storageShown);
}

class CartTest : public StoreTest {
protected:
    void Fill() {
        for (VQType t : {VQType::FoodIngredient_CoffeeBean, VQType::FoodIngredient_CoffeeBean,
                         VQType::FoodCake_Chocolate, VQType::FoodIngredient_CoffeeBean})
            Store()->_OnButtonClickAddToCart(t);
    }
};

TEST_F(CartTest, LinesCountBoxesAndSumTheRoundedBoxPrices) {
    Open();
    Fill();
    VQPfUIOrderAppCart* cart = Cart();
    ASSERT_EQ(cart->GetAllCartItems().size(), 2u);
    EXPECT_EQ(cart->GetAllCartItems()[0].ItemCount, 3);
    // The count is of boxes, 3 + 1, and neither of lines nor of units.
    EXPECT_EQ(Probe::Count(*cart), "x 4");
    // Three boxes of beans at 4.8 make 14.4, and the cake adds 10.8.
    EXPECT_EQ(Probe::Total(*cart), "$25.2");
    EXPECT_EQ(cart->ListView()->rowCount(), 2);

    int changes = 0;
    cart->OnCartChanged = [&changes](VQPfUIOrderAppCart*) { ++changes; };
    cart->_OnButtonItemMinus(VQType::FoodCake_Chocolate);
    EXPECT_EQ(changes, 0) << "a line never drops below one box";
    EXPECT_EQ(cart->GetAllCartItems()[1].ItemCount, 1);
    // Going from one to two boxes and back is two accepted changes, each reported once. The
    // refused minus before them added none.
    cart->_OnButtonItemPlus(VQType::FoodCake_Chocolate);
    cart->_OnButtonItemMinus(VQType::FoodCake_Chocolate);
    EXPECT_EQ(changes, 2);
    // Deleting takes out the whole line, which a minus can't do, and leaves the beans' 3 x 4.8 =
    // 14.4.
    cart->_OnButtonItemDeleteOne(VQType::FoodCake_Chocolate);
    EXPECT_EQ(Probe::Total(*cart), "$14.4");
    cart->_OnButtonRemoveAll();
    EXPECT_EQ(Probe::Count(*cart), "x 0");
}

TEST_F(CartTest, ACentShortOfTheTotalChangesNothing) {
    Open();
    Fill();
    SetMoney(25.19f);
    // Opening and filling may have recorded events, so the list is emptied to leave only what the
    // purchase attempt sends.
    director.events.clear();
    Cart()->_OnButtonBuy();
    EXPECT_FLOAT_EQ(Money(), 25.19f);
    EXPECT_TRUE(Cafe()->Order().GetAllPendingOrders().empty());
    EXPECT_EQ(Cart()->GetAllCartItems().size(), 2u);
    EXPECT_TRUE(director.events.empty());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough money"}));
    EXPECT_NE(director.app, nullptr);
}

TEST_F(CartTest, BuyingExactlyTheMoneyHeldPlacesOneOrderOfEveryBoxAndClosesTheApp) {
    Open();
    Fill();
    // Money equal to the total is the boundary that must still be accepted, and it leaves nothing
    // over.
    SetMoney(25.2f);
    director.events.clear();
    eng::EventBus::ClearRecorded();
    VQPfUIOrderAppCart* cart = Cart();
    cart->_OnButtonBuy();
    EXPECT_FLOAT_EQ(Money(), 0);
    const auto& orders = Cafe()->Order().GetAllPendingOrders();
    ASSERT_EQ(orders.size(), 1u);
    // The order names every box, line by line. The beans therefore come together although the cake
    // was added before the last of them.
    EXPECT_EQ(orders[0]->OrderItems,
              (std::vector<VQType>{VQType::FoodIngredient_CoffeeBean, VQType::FoodIngredient_CoffeeBean,
                                   VQType::FoodIngredient_CoffeeBean, VQType::FoodCake_Chocolate}));
    std::vector<VQType> boxes;
    // The events follow the same order as the boxes, one for each, with the box's type as the
    // first parameter.
    for (const auto& e : director.Of(Event::Cafe_InventoryOrdered))
        boxes.push_back(*e.param1.AsEnum<VQType>());
    EXPECT_EQ(boxes, orders[0]->OrderItems);
    EXPECT_TRUE(director.Of(Event::OrderApp_MoneyEarning).empty());
    bool effect = false;
    // Spending is shown as a negative amount, so adding 25.2 to it should give nearly zero.
    for (const auto& r : eng::EventBus::Recorded())
        if (r.event == "EVENT_MONEY_EARNING_EFFECT") effect = std::abs(r.f + 25.2f) < 1e-4f;
    EXPECT_TRUE(effect);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Product ordered."}));
    EXPECT_EQ(director.app, nullptr) << "closed";
    EXPECT_TRUE(cart->GetAllCartItems().empty());
}

TEST_F(CartTest, WithoutTheCafeTakingTheOrderNothingIsChargedOrReported) {
    Open();
    Fill();
    eng::Object::Destroy(world->gameObject());
    // The frame lets the destruction take effect. The events are cleared after it, so only those
    // from the purchase could show up.
    Frame();
    director.events.clear();
    Cart()->_OnButtonBuy();
    EXPECT_FLOAT_EQ(Money(), 350);
    EXPECT_TRUE(director.events.empty());
    EXPECT_EQ(Cart()->GetAllCartItems().size(), 2u);
    EXPECT_NE(director.app, nullptr);
}

TEST_F(CartTest, TheCartIsAsLeftWhenTheSamePhoneOpensAgain) {
    Open();
    Fill();
    VQPfUIOrderAppCart* cart = Cart();
    CloseAndWait();
    // The shared reference is dropped while the phone is closed and points at the same cart again
    // after the reopen.
    EXPECT_EQ(GameState::TempOrderAppCartRef.Get(), nullptr);
    director.Launch(Tab::Store, Tab::None);
    Frames(30);
    ASSERT_EQ(Cart(), cart);
    EXPECT_EQ(Probe::Count(*cart), "x 4");
    EXPECT_EQ(GameState::TempOrderAppCartRef.Get(), cart);
}

TEST_F(StoreTest, FilterPopupShowsAFrameLateAndUnfoldsOnUnscaledTimeEvenWhenTimeStands) {
    Open();
    eng::Time::SetTimeScale(0);
    Products()->_OnButtonFilter();
    VQPfUIOrderAppFilter* filter = Products()->OpenFilter();
    ASSERT_NE(filter, nullptr);
    // The popup is still hidden on the frame it was asked for, and the next frame shows it.
    EXPECT_FALSE(filter->Pivot()->gameObject()->activeSelf());
    Frame();
    EXPECT_TRUE(filter->Pivot()->gameObject()->activeSelf());
    Frames(8);
    // Eight frames after it appears the unfolding must be under way but not finished, even though
    // the time scale is 0.
    const float mid = filter->RootScale()->localScale().y;
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, 0.99f);
    Frames(20);
    EXPECT_FLOAT_EQ(filter->RootScale()->localScale().y, 1);
    int ticked = 0;
    for (const auto& e : filter->Filters()) ticked += e->IsChecked() ? 1 : 0;
    // Exactly one filter may be ticked. Together with the next check this means it is the first
    // and no other.
    EXPECT_EQ(ticked, 1);
    EXPECT_TRUE(filter->Filters()[0]->IsChecked()) << "All";
    eng::Time::SetTimeScale(1);
}

class StoreTaskTest : public StoreTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the flag is already set when the base
    // fixture builds the game.
    StoreTaskTest() { taskIndicator = true; }
};

TEST_F(StoreTaskTest, OrderTaskPointsAtTheCakeCardAndThenAtBuy) {
    SetCafeLevel(1);
    director.Launch(Tab::Bank, Tab::None);
    Frames(30);
    director.app->SetActiveTabMenu(Tab::Store);
    Frames(30);
    EXPECT_EQ(Store()->CurrentTabPage()->TabPageType(), Tab::Store_Procuct);
    VQPfUIOrderAppStoreInventoryItem* cake = nullptr;
    // Cards that aren't on screen can still carry a type, so only an active one counts.
    for (auto* c : eng::FindObjectsOfType<VQPfUIOrderAppStoreInventoryItem>())
        if (c->InventoryItemType() == VQType::FoodCake_Chocolate && c->gameObject()->activeInHierarchy()) cake = c;
    ASSERT_NE(cake, nullptr);
    ASSERT_NE(cake->HintHand(), nullptr);
    EXPECT_EQ(Store()->BuyHintHand(), nullptr);
    // One tap moves the hint: the hand leaves the card and appears at the buy button, with no
    // frames run explicitly in between.
    TapButton(cake->AddToCartButton());
    EXPECT_EQ(cake->HintHand(), nullptr);
    EXPECT_TRUE(Cart()->HasItemInCart(VQType::FoodCake_Chocolate));
    EXPECT_NE(Store()->BuyHintHand(), nullptr);
}

TEST_F(StoreTaskTest, OrderTaskPointsAtTheProductsTabFromAnotherStoreTab) {
    director.Launch(Tab::Store, Tab::Store_Furniture);
    Frames(30);
    EXPECT_EQ(Store()->TutorialTargetTab(), Tab::Store_Procuct);
    ASSERT_NE(Store()->TabHintHand(), nullptr);
    // The hand on the tab must be gone as soon as the call returns, since no frame runs before the
    // check.
    Store()->SetActiveTabMenu(Tab::Store_Procuct);
    EXPECT_EQ(Store()->TabHintHand(), nullptr);
    EXPECT_EQ(director.app->TabHintHand(), nullptr) << "the store tab is already open";
}

}  // namespace
}  // namespace cafe::test
