/*
 * Checks the delivery side of the cafe: the order screen, the shelf of packed bags, and the desk
 * that takes orders, serves them and turns a payment into a bag. The first fixture sets up
 * recipes, texts, a tray and a bag pool; the second builds on it with an open cafe, menu prices
 * and a desk rig that FreshDesk can replace. Desk tests push an order, occupy the desk with a
 * player or staff member, and then follow the order from the waiting list to the current order and
 * on to the shelf. Time passes by stepping frames, 60 to the second, so the waits are frame counts
 * set just before or after an expected moment. Stock, sellable recipes and occupancy must be in
 * place before the frames that depend on them run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "game/core/helpers/VQLocaleHandler.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/data/static/VQStaticDataRecipeInfo.h"
#include "world/CoffeeMachineRig.h"
#include "world/DeliveryRig.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using R = VQInteractableType::VQRecipeType;
using T = VQInteractableType::VQType;
using Sim = VQPfDeliveryDesk::_VQSimulateCustomerStatus;
using OrderPtr = std::shared_ptr<VQDataTypeDeliveryOrderInfo>;

// Builds an order with no price or fee set; a test that needs a price writes it afterwards. Either
// recipe list may be empty.
OrderPtr Order(int number, std::vector<R> drinks, std::vector<R> desserts) {
    auto o = std::make_shared<VQDataTypeDeliveryOrderInfo>();
    // The ID follows from the number, so Order(1) has ID 9001 wherever it is built. Tests use this
    // to name a waiting order through a second, separately built object.
    o->OrderID = uint64_t(9000 + number);
    o->OrderNumber = number;
    o->OrderedFrontRecipes = std::move(drinks);
    o->OrderedDessertRecipes = std::move(desserts);
    return o;
}

// Term texts of the test's own: recipe names of chosen lengths.
class DeliveryTest : public WorldTest {
protected:
    // Gives five recipes small ingredient lists that the stock cases count on. Latte and Americano
    // compete for one bean each, and Mocha needs 5 milk, so it fails on a stock that still covers
    // an Americano. Water is listed as an ingredient, yet no test stocks it and the drinks are
    // still expected to be accepted.
    void AdjustTables(VQStaticDataAssets& assets) override {
        using Row = VQStaticDataRecipeInfo::Row;
        const auto row = [](R recipe, std::vector<std::pair<T, int>> ingredients) {
            // Starts from a default Row and fills in just the recipe type and ingredients, so the
            // remaining columns keep their defaults.
            Row r;
            r.RecipeType = recipe;
            for (auto [type, count] : ingredients)
                r.Ingredients.push_back({type, count});
            return std::optional<Row>(r);
        };
        assets.RecipeInfo->SetRows({
            row(R::CoffeeLatte, {{T::FoodIngredient_CoffeeBean, 1},
                                 {T::FoodIngredient_Milk, 1},
                                 {T::FreeFoodIngredient_Water, 1}}),
            row(R::CoffeeAmericano, {{T::FoodIngredient_CoffeeBean, 1}, {T::FreeFoodIngredient_Water, 2}}),
            row(R::CoffeeMocha, {{T::FoodIngredient_CoffeeBean, 1}, {T::FoodIngredient_Milk, 5}}),
            row(R::CakeCheese, {{T::FoodCake_Cheese, 1}}),
            row(R::CakeChocolate, {{T::FoodCake_Chocolate, 1}}),
        });
    }
    // The base world has to exist before tables, texts and pool entries are put into it. Derived
    // fixtures call this first and then add their own state.
    void SetUp() override {
        WorldTest::SetUp();
        VQLocaleHandler::Instance();
        Names({{R::CoffeeLatte, "Latte"},
               {R::CoffeeAmericano, "Americano"},
               {R::CoffeeMocha, "Mocha"},
               {R::CakeCheese, "Cheese Cake"},
               {R::CakeChocolate, "Chocolate Cake"}});
        RegisterTestTray(4);
        RegisterPoolDouble<VQPfDeliveryBag>(VQObjectPoolItemType::VQPfDeliveryBag);
        // A fixed seed makes random choices, such as the gaps between automatic orders, repeat
        // from run to run.
        eng::Random::InitState(5);
    }
    // Builds the complete term table anew on each call, status texts included, and hands it over
    // as English. A recipe left out of `names` has no term in that table, so a test that renames
    // recipes must pass each one it will display.
    void Names(const std::vector<std::pair<R, std::string>>& names) {
        std::unordered_map<std::string, std::string> terms = {
            {"TextOrder", "Order"},
            {"TextOrderNumber", "Order No."},
            {"MessageDeliveryWaitLineFull", "full"},
            {"MessageNoMachineInDeliveryDesk", "no machine"},
            {"MessageNoOrderInDeliveryDesk", "no order"},
            {"MessageNoOrderInDeliveryDeskNoStock", "no stock"},
            {"MessageNoOrderInDeliveryDeskCafeClose", "closed"}};
        for (const auto& [recipe, name] : names)
            terms[VQLocaleHandler::KeyOf(recipe)] = name;
        eng::Localization::SetData({{"English", "en", true}}, {{"en", terms}});
    }
    // Reads the row's full visible line, which lets the tests compare position, number and summary
    // in one string.
    static std::string Text(const VQPfDeliveryOrderScreenItemOrder* row) { return row->OrderText(); }
};

// ---- screen ----------------------------------------------------------------------------------

TEST_F(DeliveryTest, WaitingRowsReadNumberOrderWordPaddedNumberAndSummary) {
    ScreenRig s = BuildTestScreen(nullptr);
    // The leading digit is the row's position, not the order's number. Numbers are padded to four
    // digits, so 7 reads #0007, while 12345 is longer and stays whole. In the summary drinks come
    // before desserts, the reverse of the current-order page.
    s.screen->TotalOrderList_SetList({Order(12, {}, {R::CakeChocolate}),
                                      Order(7, {R::CoffeeLatte}, {R::CakeCheese}),
                                      Order(12345, {R::CoffeeAmericano}, {})});
    EXPECT_EQ(Text(s.orderRows[0]), "1. Order #0012. Chocolate Cake");
    EXPECT_EQ(Text(s.orderRows[1]), "2. Order #0007. Latte, Cheese Cake");
    EXPECT_EQ(Text(s.orderRows[2]), "3. Order #12345. Americano");
    EXPECT_TRUE(s.orderRows[2]->gameObject()->activeSelf());
    EXPECT_FALSE(s.orderRows[3]->gameObject()->activeSelf());

    // Six orders on five rows show five.
    std::vector<OrderPtr> six;
    // The sixth order has no row to go to, and the call must cope with that instead of running
    // past the last row.
    for (int i = 1; i <= 6; ++i)
        six.push_back(Order(i, {R::CoffeeLatte}, {}));
    s.screen->TotalOrderList_SetList(six);
    for (auto* row : s.orderRows)
        EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(Text(s.orderRows[4]), "5. Order #0005. Latte");
}

// The limit counts the letters of the names but not the ", " between them. 10 + 10 + 12 makes
// exactly 32 and is shown whole; one more letter makes 33 and the last name becomes "...". With 20
// + 15 = 35 the second name is dropped. A first name of 33 leaves just "...", and the shorter name
// after it is not tried.
TEST_F(DeliveryTest, SummaryCutsAtThirtyTwoCharactersOfNames) {
    struct Case {
        std::vector<std::string> names;  // drink names then one dessert
        std::string summary;
    };
    const std::string n20(20, 'a'), n15(15, 'b'), n10(10, 'c'), n12(12, 'd'), n33(33, 'e');
    const Case cases[] = {
        {{n20, n15}, n20 + ", ..."},
        {{n10, n10, n12}, n10 + ", " + n10 + ", " + n12},
        {{n10, n10, n12 + "x"}, n10 + ", " + n10 + ", ..."},
        {{n33, n10}, "..."},
    };
    // Position in this array ties a case's name to a recipe: the first two are drinks, the third
    // is the dessert.
    const R slots[] = {R::CoffeeLatte, R::CoffeeAmericano, R::CakeCheese};
    for (const Case& c : cases) {
        std::vector<std::pair<R, std::string>> names;
        for (size_t i = 0; i < c.names.size(); ++i)
            names.push_back({slots[i], c.names[i]});
        // The texts must be replaced before RecipeSummaryOf runs, because the lengths under test
        // come from the localized names.
        Names(names);
        // Takes at most two slots as drinks; a third name goes to the dessert list below. Each
        // case has at least two names, so the insert at begin() + 1 stays in range.
        std::vector<R> drinks(slots, slots + std::min<size_t>(2, c.names.size()));
        std::vector<R> desserts;
        if (c.names.size() == 3) desserts.push_back(R::CakeCheese);
        // An R::None between two drinks must add neither a name nor a separator to the summary.
        drinks.insert(drinks.begin() + 1, R::None);
        EXPECT_EQ(VQPfDeliveryOrderScreen::RecipeSummaryOf(*Order(1, drinks, desserts)), c.summary);
    }
    EXPECT_EQ(VQPfDeliveryOrderScreen::RecipeSummaryOf(*Order(1, {}, {})), "");
}

// The screen starts on the list page, and each page takes data just while its own mode is active.
// A call to the hidden page is dropped, not stored for later, so callers must switch mode first
// and set the data afterwards.
TEST_F(DeliveryTest, PagesAnswerOnlyInTheirModeAndALaterDuplicateTakesTheTick) {
    ScreenRig s = BuildTestScreen(nullptr);
    EXPECT_TRUE(s.listPage->activeSelf());
    EXPECT_FALSE(s.currentPage->activeSelf());
    // The current-order page ignores calls while the list shows, and the other way round.
    s.screen->CurrentInfo_SetOrderInfo(Order(3, {R::CoffeeLatte}, {}).get());
    // The title is still empty, which shows that the order passed in list mode was ignored.
    EXPECT_EQ(s.title->text(), "");
    s.screen->ShowMode_CurrentOrderInfo();
    EXPECT_FALSE(s.listPage->activeSelf());
    s.screen->TotalOrderList_SetList({Order(1, {R::CoffeeLatte}, {})});
    EXPECT_FALSE(s.orderRows[0]->gameObject()->activeSelf());

    // The same dessert twice gives two rows with the same recipe, which is what makes the choice
    // of row for a tick visible.
    const auto order = Order(12, {R::CoffeeLatte}, {R::CakeCheese, R::CakeCheese});
    s.screen->CurrentInfo_SetOrderInfo(order.get());
    EXPECT_EQ(s.title->text(), "Order No.   #0012");
    // Desserts first, then the drinks.
    EXPECT_EQ(s.recipeRows[0]->RecipeName(), "1. Cheese Cake");
    EXPECT_EQ(s.recipeRows[1]->RecipeName(), "2. Cheese Cake");
    EXPECT_EQ(s.recipeRows[2]->RecipeName(), "3. Latte");
    EXPECT_FALSE(s.recipeRows[3]->gameObject()->activeSelf());
    // One call ticks one row. With Cheese Cake in rows 0 and 1, the tick lands on row 1, the later
    // of the two.
    s.screen->CurrentInfo_SetCheck(R::CakeCheese);
    EXPECT_FALSE(s.recipeRows[0]->IsChecked());
    EXPECT_TRUE(s.recipeRows[1]->IsChecked());
    s.screen->CurrentInfo_SetCheck(R::CoffeeMocha);  // not on the order
    EXPECT_FALSE(s.recipeRows[2]->IsChecked());

    // Back on the list, it shows only once set again.
    s.screen->ShowMode_TotalOrderList();
    // Switching mode does not bring rows back by itself, and the list passed while the other page
    // was showing has left no trace.
    EXPECT_FALSE(s.orderRows[0]->gameObject()->activeSelf());
    s.screen->TotalOrderList_SetList({Order(1, {R::CoffeeLatte}, {})});
    EXPECT_TRUE(s.orderRows[0]->gameObject()->activeSelf());
    // Cleanup hides the list rows and also clears the recipe names on the page that is not
    // showing.
    s.screen->Cleanup();
    EXPECT_FALSE(s.orderRows[0]->gameObject()->activeSelf());
    EXPECT_EQ(s.recipeRows[1]->RecipeName(), "");
}

// ---- shelf and bags ----------------------------------------------------------------------------

TEST_F(DeliveryTest, BagsTakeTheStandPointsThenTheOverflowThenTheShelf) {
    // Four bags go onto three stand points, once with an overflow point and once without.
    for (bool overflow : {true, false}) {
        VQPfDeliveryWaitLine* shelf = BuildTestShelf(nullptr, 3, overflow);
        EXPECT_FALSE(shelf->IsFull());
        // IsFull is a question for the caller, not a barrier: the fourth bag is still accepted and
        // needs a parent.
        for (int i = 0; i < 4; ++i)
            shelf->CreateAndPushNewItem(Order(i + 1, {}, {R::CakeCheese}).get());
        EXPECT_TRUE(shelf->IsFull());
        ASSERT_EQ(shelf->GetItemCount(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shelf->BagAt(i)->transform()->parent()->gameObject()->name(),
                      "StandPoint_" + std::to_string(i));
            EXPECT_EQ(shelf->BagAt(i)->transform()->localPosition(), eng::Vector3{0});
        }
        // The overflow point is the shelf's child 3, right after the stand points 0 to 2. Without
        // one, the extra bag hangs directly on the shelf.
        EXPECT_EQ(shelf->BagAt(3)->transform()->parent(),
                  overflow ? shelf->transform()->GetChild(3) : shelf->transform());
        EXPECT_EQ(shelf->BagAt(0)->OrderID(), 9001u);
        // A bag made without a tray holds no food, even though its order lists a cake.
        EXPECT_EQ(shelf->BagAt(0)->FoodCount(), 0);
    }
    // With no stand points the shelf counts as full while still empty, and an overflow point does
    // not change that.
    EXPECT_TRUE(BuildTestShelf(nullptr, 0, true)->IsFull());
}

// Taking a bag has two stages. The remaining bags are given their new stand points at once but
// stay where they were in the world; the next layout then moves them onto those points.
TEST_F(DeliveryTest, TakingTheFrontBagMovesTheOthersUpAtTheNextLayout) {
    VQPfDeliveryWaitLine* shelf = BuildTestShelf(nullptr, 3, true);
    for (int i = 0; i < 3; ++i)
        shelf->CreateAndPushNewItem(Order(i + 1, {}, {R::CakeCheese}).get());
    VQPfDeliveryBag* second = shelf->BagAt(1);
    // The world position is noted before the pop, since the local position changes meaning when
    // the parent changes.
    const eng::Vector3 where = second->transform()->position();
    VQPfDeliveryBag* front = shelf->PopupDeliveryBag();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->OrderID(), 9001u);
    ASSERT_EQ(shelf->GetItemCount(), 2);
    EXPECT_EQ(shelf->BagAt(0), second);
    EXPECT_EQ(second->transform()->parent()->gameObject()->name(), "StandPoint_0");
    EXPECT_EQ(shelf->BagAt(1)->transform()->parent()->gameObject()->name(), "StandPoint_1");
    EXPECT_NEAR(glm::length(second->transform()->position() - where), 0, 1e-5f);
    // After the layout the local offset is zero, so the bag has reached its new stand point.
    shelf->RefreshLayout(false);
    EXPECT_EQ(second->transform()->localPosition(), eng::Vector3{0});
    // Two bags are left, so these calls empty the shelf and the one after them must return null.
    shelf->PopupDeliveryBag();
    shelf->PopupDeliveryBag();
    EXPECT_EQ(shelf->PopupDeliveryBag(), nullptr);
}

TEST_F(DeliveryTest, PackingPopsTheBagMovesItHomeAndReturnsTheTray) {
    VQPfDeliveryWaitLine* shelf = BuildTestShelf(nullptr, 3, true);
    auto* tray = Managers::Instance()->ObjectPool()->PopupObject<VQPfCustomerTray>(
        VQObjectPoolItemType::VQPfCustomerTray, nullptr);
    ASSERT_NE(tray, nullptr);
    // Far from the shelf, so that a bag starting at the tray can be told from one starting at
    // home.
    tray->transform()->SetPosition({5, 1, -0.5f});
    TrayItem* cake = MakeTrayItem(T::FoodCake_Cheese);
    // The cake must be on the tray before packing, because the bag's food count is taken from what
    // the tray holds.
    tray->PushItem(cake, false);
    shelf->PushNewDeliveryItem(Order(4, {}, {R::CakeCheese}), tray, true);
    ASSERT_EQ(shelf->GetItemCount(), 1);
    VQPfDeliveryBag* bag = shelf->BagAt(0);
    EXPECT_NEAR(glm::length(bag->transform()->position() - eng::Vector3{5, 1, -0.5f}), 0, 1e-4f);
    EXPECT_EQ(bag->FoodCount(), 1);
    // The packed item is hidden at once, while the tray stays out until the bag has arrived.
    EXPECT_FALSE(cake->gameObject()->activeSelf());
    Frames(15);  // 0.25 s: still popping in, not yet moving
    EXPECT_LT(bag->transform()->localScale().x, 1.2f);
    EXPECT_NEAR(glm::length(bag->transform()->position() - eng::Vector3{5, 1, -0.5f}), 0, 1e-4f);
    Frames(60);  // 1.25 s: on its way
    EXPECT_TRUE(tray->gameObject()->activeInHierarchy());
    // 15 + 60 + 25 makes 100 frames, about 1.67 s, which leaves some room after the 1.5 s mark.
    Frames(25);  // past 1.5 s: home, and the tray back in the pool
    EXPECT_NEAR(glm::length(bag->transform()->localPosition()), 0, 1e-3f);
    EXPECT_FALSE(tray->gameObject()->activeInHierarchy());

    // Without a tray the bag starts at the shelf.
    shelf->PushNewDeliveryItem(Order(5, {}, {R::CakeCheese}), nullptr, true);
    EXPECT_NEAR(glm::length(shelf->BagAt(1)->transform()->position() - shelf->transform()->position()), 0,
                1e-4f);
}

// ---- the desk ----------------------------------------------------------------------------------

class DeliveryDeskTest : public DeliveryTest {
protected:
    // Opens the cafe, sets the clock to nine in the morning and prices three recipes before the
    // desk is built. Mocha and the chocolate cake get no price here, so a test that sums prices
    // over them must set one. The single frame at the end gives the new desk its first update.
    void SetUp() override {
        DeliveryTest::SetUp();
        Cafe()->GlobalData().SetCafeOpened(true, false);
        Clock()->ResetToStartingTime(9 * 3600.f);
        Cafe()->MenuPrice().SetPriceOf(R::CoffeeLatte, 4, false);
        Cafe()->MenuPrice().SetPriceOf(R::CoffeeAmericano, 3, false);
        Cafe()->MenuPrice().SetPriceOf(R::CakeCheese, 5, false);
        rig = BuildTestDeliveryDesk();
        Frame();
    }
    // Sets ingredient counts and the recipes that may be ordered. Leaving out the second argument
    // passes an empty sellable list, which keeps automatic orders from mixing with those a test
    // pushes itself.
    void Stock(std::vector<std::pair<T, int>> counts, std::vector<R> sellable = {}) {
        DeliveryD::SetStock(*world->Stock(), std::move(counts), std::move(sellable));
    }
    // Gives null when the desk has no app open, as dynamic_cast of a null pointer is null. Callers
    // check for that before using the app.
    RecordingDeliveryOrderApp* App() const {
        return dynamic_cast<RecordingDeliveryOrderApp*>(rig.desk->OrderApp());
    }
    // A fresh desk past its start delay with nothing sellable, so no order comes by itself.
    void FreshDesk() {
        // The old desk goes first, so that two desks never take part in the same round.
        if (rig.desk) eng::Object::Destroy(rig.desk->gameObject());
        rig = BuildTestDeliveryDesk();
        Stock({});
        // 185 frames, five more than the 3 s start delay. The stock is emptied before them, so the
        // desk reaches its automatic state with an empty waiting list.
        Frames(3 * 60 + 5);
        ASSERT_EQ(rig.desk->AutomaticOrderStatus(), VQPfDeliveryDesk::_VQAutomaticOrderStatus::AutoOrder);
    }
    // A player at the desk and, a second later, the app open on the waiting orders.
    RecordingDeliveryOrderApp* PlayerOpensApp() {
        // Occupying does not open the app at once. 65 frames cover the one-second wait with five
        // to spare, and the result is null if no app opened.
        player = eng::GameObject::Create("Player")->AddComponent<RecordingCharacterPlayer>();
        rig.desk->Occupy(player);
        Frames(65);
        return App();
    }

    // The player opens the app: its status line shows `text`, or is hidden when `text` is empty.
    RecordingDeliveryOrderApp* OpenAppExpectingStatus(const char* what, const std::string& text) {
        // Returns null without checking the text when no app opened, so the caller has to assert
        // on the result. When the line is expected to be hidden its text is not compared.
        RecordingDeliveryOrderApp* app = PlayerOpensApp();
        if (!app) return nullptr;
        EXPECT_EQ(app->errorShown, !text.empty()) << what;
        if (!text.empty()) {
            EXPECT_EQ(app->errorText, text) << what;
        }
        return app;
    }

    // FreshDesk replaces this as a whole, so pointers to the desk, shelf, screen or dummy must be
    // read from it again after that call.
    DeliveryRig rig;
    // Set by PlayerOpensApp, and null until then.
    RecordingCharacterPlayer* player = nullptr;
};

TEST_F(DeliveryDeskTest, OrdersComeAfterThreeSecondsThenAtIntervalsAndAtMostFive) {
    // Cheese Cake is the one sellable recipe, so the content of each automatic order is known up
    // to its quantity.
    Stock({{T::FoodCake_Cheese, 50}}, {R::CakeCheese});
    // SetUp has already run one frame, so this reaches 171 frames or 2.85 s, just short of the
    // delay. The 15 frames after it lead to 186, or 3.1 s.
    Frames(2 * 60 + 50);
    EXPECT_TRUE(rig.desk->GetCurrentDeliveryOrderList().empty());
    Frames(15);
    ASSERT_EQ(rig.desk->GetCurrentDeliveryOrderList().size(), 1u);
    const auto& first = *rig.desk->GetCurrentDeliveryOrderList()[0];
    EXPECT_EQ(first.OrderNumber, 1);
    EXPECT_NE(first.OrderID, 0u);
    EXPECT_EQ(first.OrderedDessertRecipes.front(), R::CakeCheese);
    EXPECT_TRUE(first.OrderedFrontRecipes.empty());
    EXPECT_GT(first.AllRecipePrice, 0.f);
    EXPECT_GT(first.DeliveryFee, 0.f);
    // rfind with position 0 matches at the start of the string alone. The check is on the prefix
    // because the order may hold more than one cake.
    EXPECT_EQ(Text(rig.screen.orderRows[0]).rfind("1. Order #0001. Cheese Cake", 0), 0u);
    // The next come 2.5 to 10 s apart, and the list stops at five with the timer held.
    double last = eng::Time::timeAsDouble();
    size_t seen = 1;
    // Four more orders at 10 s each need at most 40 s; the limit of 3600 frames, or 60 s, ends the
    // loop if they fail to come.
    for (int f = 0; f < 60 * 60 && seen < 5; ++f) {
        Frame();
        if (rig.desk->GetCurrentDeliveryOrderList().size() != seen) {
            seen = rig.desk->GetCurrentDeliveryOrderList().size();
            const double now = eng::Time::timeAsDouble();
            // An arrival is noticed on a whole frame, so 0.02 s is allowed either way, a little
            // more than one frame of 1/60 s.
            EXPECT_GE(now - last, 2.5 - 0.02);
            EXPECT_LE(now - last, 10.0 + 0.02);
            last = now;
        }
    }
    ASSERT_EQ(seen, 5u);
    // Thirty seconds is three times the longest gap, enough for a sixth order to appear if the
    // limit did not hold.
    Frames(30 * 60);
    EXPECT_EQ(rig.desk->GetCurrentDeliveryOrderList().size(), 5u);
    EXPECT_EQ(DeliveryD::OrderTimer(*rig.desk), 0.f);
    EXPECT_EQ(rig.desk->GetCurrentDeliveryOrderList()[4]->OrderNumber, 5);
}

TEST_F(DeliveryDeskTest, NoOrdersWhileTheCafeIsClosed) {
    Stock({{T::FoodCake_Cheese, 50}}, {R::CakeCheese});
    Cafe()->GlobalData().SetCafeOpened(false, false);
    // 20 s exceeds the 3 s delay plus the longest gap of 10 s, so an open cafe would have had an
    // order by now.
    Frames(20 * 60);
    EXPECT_TRUE(rig.desk->GetCurrentDeliveryOrderList().empty());
}

// Accepting goes through the recipes one at a time, desserts before drinks, and sets aside
// ingredients for each that fits. Recipes that don't fit are removed from the order itself. With
// one bean, a Latte uses it up and the Americano is dropped; if none remain, the order is refused.
TEST_F(DeliveryDeskTest, AcceptingChecksTheStockRecipeByRecipe) {
    struct Case {
        const char* what;
        std::vector<std::pair<T, int>> stock;
        std::vector<R> drinks;
        std::vector<R> desserts;
        bool accepted;
        std::vector<R> keptDrinks;
        std::vector<R> keptDesserts;
    };
    const Case cases[] = {
        {"both covered",
         {{T::FoodIngredient_CoffeeBean, 2}, {T::FoodIngredient_Milk, 1}},
         {R::CoffeeLatte, R::CoffeeAmericano},
         {},
         true,
         {R::CoffeeLatte, R::CoffeeAmericano},
         {}},
        {"two on one bean",
         {{T::FoodIngredient_CoffeeBean, 1}, {T::FoodIngredient_Milk, 1}},
         {R::CoffeeLatte, R::CoffeeAmericano},
         {},
         true,
         {R::CoffeeLatte},
         {}},
        // A recipe that fails leaves its bean for the next one.
        {"failing recipe takes nothing",
         {{T::FoodIngredient_CoffeeBean, 1}, {T::FoodIngredient_Milk, 2}},
         {R::CoffeeMocha, R::CoffeeAmericano},
         {},
         true,
         {R::CoffeeAmericano},
         {}},
        {"desserts first",
         {{T::FoodCake_Cheese, 1}, {T::FoodIngredient_CoffeeBean, 1}},
         {R::CoffeeAmericano},
         {R::CakeCheese, R::CakeCheese},
         true,
         {R::CoffeeAmericano},
         {R::CakeCheese}},
        {"nothing left",
         {{T::FoodIngredient_Milk, 3}},
         {R::CoffeeAmericano},
         {R::CakeChocolate},
         false,
         {},
         {}},
    };
    // Numbers rise across the cases, so each order has its own ID.
    int number = 100;
    for (const Case& c : cases) {
        FreshDesk();
        RecordingDeliveryOrderApp* app = PlayerOpensApp();
        ASSERT_NE(app, nullptr) << c.what;
        // Stocked after the app has opened and without sellable recipes, so the pushed order is
        // the sole one waiting.
        Stock(c.stock);
        const OrderPtr order = Order(++number, c.drinks, c.desserts);
        // A price no sum of these recipes could give, which shows whether the desk recalculated
        // it.
        order->AllRecipePrice = 999;
        DeliveryD::PushOrder(*rig.desk, order);
        app->OnButtonAcceptOrder()(order);
        EXPECT_EQ(order->OrderedFrontRecipes, c.keptDrinks) << c.what;
        EXPECT_EQ(order->OrderedDessertRecipes, c.keptDesserts) << c.what;
        // Either way the order leaves the waiting list.
        EXPECT_TRUE(rig.desk->GetCurrentDeliveryOrderList().empty()) << c.what;
        EXPECT_EQ(rig.desk->SimulateCustomerStatus() == Sim::WaitUntilOccupyCashier, c.accepted) << c.what;
        if (!c.accepted) continue;
        EXPECT_EQ(rig.dummy->PurchaseFrontRecipes(), c.keptDrinks) << c.what;
        EXPECT_EQ(rig.desk->OrderApp(), nullptr) << c.what;
        // The price is worked out again from the menu just when something was dropped. Keeping one
        // Latte gives 4, and Americano with one Cheese Cake gives 3 + 5 = 8. An order kept whole
        // retains its 999.
        if (c.keptDrinks.size() + c.keptDesserts.size() < c.drinks.size() + c.desserts.size()) {
            float price = 0;
            for (R r : c.keptDrinks)
                price += Cafe()->MenuPrice().GetPriceOf(r);
            for (R r : c.keptDesserts)
                price += Cafe()->MenuPrice().GetPriceOf(r);
            EXPECT_FLOAT_EQ(order->AllRecipePrice, price) << c.what;
        } else {
            EXPECT_FLOAT_EQ(order->AllRecipePrice, 999.f) << c.what;
        }
    }
}

TEST_F(DeliveryDeskTest, AScriptedWorkerServesTheDrinksOneByOneAndPaymentPacksABag) {
    struct Case {
        std::vector<R> drinks;
        std::vector<R> desserts;
    };
    // Incremented before use, so the rounds use 7 and 8. They must stay below 10, because the
    // title check puts three zeros in front of the number.
    int number = 6;
    for (const Case& c : {Case{{R::CoffeeLatte, R::CoffeeAmericano}, {}}, Case{{}, {R::CakeCheese}}}) {
        FreshDesk();
        RecordingDeliveryOrderApp* app = PlayerOpensApp();
        ASSERT_NE(app, nullptr);
        Stock({{T::FoodIngredient_CoffeeBean, 5}, {T::FoodIngredient_Milk, 5}, {T::FoodCake_Cheese, 5}});
        const OrderPtr order = Order(++number, c.drinks, c.desserts);
        DeliveryD::PushOrder(*rig.desk, order);
        app->OnButtonAcceptOrder()(order);
        // A few frames for the dummy customer to register at the desk and for the screen to change
        // to the current order.
        Frames(3);
        EXPECT_EQ(rig.desk->PendingCustomer(), rig.dummy);
        EXPECT_FALSE(rig.screen.listPage->activeSelf());
        EXPECT_EQ(rig.screen.title->text(), "Order No.   #000" + std::to_string(number));
        for (size_t i = 0; i < c.drinks.size(); ++i) {
            // The worker makes the drink the desk asks for, and puts the cup on the tray.
            ASSERT_EQ(rig.desk->PendingOrder(), c.drinks[i]) << i;
            EXPECT_EQ(rig.desk->PendingOrderIndex(), int(i));
            EXPECT_EQ(rig.desk->SimulateCustomerStatus(), Sim::Customer_WaitUntilOrderForRecipe);
            // Stands in for the finished cup. The desk sees it within the next frames, ticks the
            // drink and asks for the following one.
            rig.dummy->completed[i] = true;
            Frames(3);
            // Desserts fill the first rows of this page, so drink i is found that many rows
            // further down.
            EXPECT_TRUE(rig.screen.recipeRows[c.desserts.size() + i]->IsChecked());
        }
        // A dessert-only order goes straight to payment.
        EXPECT_EQ(rig.desk->SimulateCustomerStatus(), Sim::Customer_WaitPaymentComplete);
        // Payment stores the order under its ID and puts a bag on the shelf within this call; no
        // frame runs before those checks.
        rig.desk->PendingOrder_SubmitRequestPayment(12, DescriptorElement::VQPaymentType::CreditCard, 0);
        EXPECT_TRUE(rig.dummy->DidPaymentComplete());
        const auto* saved = Cafe()->DeliveryItems().GetItemOf(order->OrderID);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->OrderedFrontRecipes, c.drinks);
        EXPECT_EQ(rig.shelf->GetItemCount(), 1);
        EXPECT_EQ(rig.shelf->BagAt(0)->OrderID(), order->OrderID);
        // The thanks to the player and the return to an idle desk follow in later frames, which is
        // why they are checked after these two.
        Frames(2);
        EXPECT_EQ(player->paymentComplements, 1);
        EXPECT_EQ(rig.desk->SimulateCustomerStatus(), Sim::WaitUntilNewOrder);
        EXPECT_EQ(rig.desk->PendingCustomer(), nullptr);
        EXPECT_EQ(rig.desk->CurrentDeliveryOrder(), nullptr);
        EXPECT_TRUE(rig.screen.listPage->activeSelf());
    }
}

// A tray is needed for the dummy to register. Without one the desk remains at the occupying step
// with no customer and no payment type, and tries again on later frames, so the accepted order is
// not lost.
TEST_F(DeliveryDeskTest, WithoutATrayTheDummyTakesNothingAndTriesAgain) {
    FreshDesk();
    RecordingDeliveryOrderApp* app = PlayerOpensApp();
    ASSERT_NE(app, nullptr);
    Stock({{T::FoodCake_Cheese, 5}});
    // The pool has no tray to give.
    eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCustomerTray), nullptr);
    const OrderPtr order = Order(9, {}, {R::CakeCheese});
    DeliveryD::PushOrder(*rig.desk, order);
    app->OnButtonAcceptOrder()(order);
    Frames(5);
    EXPECT_EQ(rig.desk->PendingCustomer(), nullptr) << "a failed registration leaves nobody at the desk";
    EXPECT_EQ(rig.desk->SimulateCustomerStatus(), Sim::Customer_OccupyCashierDesk);
    EXPECT_EQ(rig.desk->PendingPaymentType(), DescriptorElement::VQPaymentType::None);

    // With trays again the same order is served.
    RegisterTestTray(4);
    Frames(3);
    EXPECT_EQ(rig.desk->PendingCustomer(), rig.dummy);
    EXPECT_NE(rig.desk->PeekCustomerTray(), nullptr);
    EXPECT_EQ(rig.desk->SimulateCustomerStatus(), Sim::Customer_WaitPaymentComplete);
}

// The 1.5 s action at speed 2 takes 0.75 s, or 45 frames, after a 60-frame wait: 105 in all. The
// first check at 102 frames finds no accepted order, and the second at 108 finds one. Order 3 was
// pushed first, so it is taken and 4 keeps waiting.
TEST_F(DeliveryDeskTest, StaffAcceptTheOldestOrderAfterOnePointFiveSecondsAtTheirSpeed) {
    FreshDesk();
    Stock({{T::FoodIngredient_CoffeeBean, 5}, {T::FoodIngredient_Milk, 5}});
    DeliveryD::PushOrder(*rig.desk, Order(3, {R::CoffeeLatte}, {}));
    DeliveryD::PushOrder(*rig.desk, Order(4, {R::CoffeeAmericano}, {}));
    auto* staff = eng::GameObject::Create("Barista")->AddComponent<RecordingNPCStaff>();
    staff->SetActionSpeed(2);
    rig.desk->Occupy(staff);
    // One second of waiting, no app for staff, then 1.5 s at double speed.
    Frames(60 + 42);
    EXPECT_EQ(rig.desk->OrderApp(), nullptr);
    EXPECT_EQ(rig.desk->CurrentDeliveryOrder(), nullptr);
    Frames(6);
    ASSERT_NE(rig.desk->CurrentDeliveryOrder(), nullptr);
    EXPECT_EQ(rig.desk->CurrentDeliveryOrder()->OrderNumber, 3);
    ASSERT_EQ(rig.desk->GetCurrentDeliveryOrderList().size(), 1u);
    EXPECT_EQ(rig.desk->GetCurrentDeliveryOrderList()[0]->OrderNumber, 4);
}

// A full shelf is reported even when an order waits. The missing machine is reported when no order
// waits, but with one waiting and room on the shelf the line is hidden, although there is no
// machine in that case either.
TEST_F(DeliveryDeskTest, TheAppStatusLineSaysWhatStopsTheOrders) {
    struct Case {
        const char* what;
        int bagsOnShelf;
        bool orderWaiting;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {"shelf full", 3, true, true, "full"},
        {"no machine, no order", 0, false, true, "no machine"},
        {"orders wait with room", 1, true, false, ""},
    };
    for (const Case& c : cases) {
        FreshDesk();
        // Numbers from 50 keep the bags' order IDs apart from that of waiting order 8.
        for (int i = 0; i < c.bagsOnShelf; ++i)
            rig.shelf->CreateAndPushNewItem(Order(50 + i, {}, {R::CakeCheese}).get());
        if (c.orderWaiting) DeliveryD::PushOrder(*rig.desk, Order(8, {R::CoffeeLatte}, {}));
        RecordingDeliveryOrderApp* app = OpenAppExpectingStatus(c.what, c.shown ? c.text : "");
        ASSERT_NE(app, nullptr) << c.what;
        // The waiting order is still handed to the app when the shelf is full; the status line
        // does not replace the list.
        EXPECT_EQ(app->shownOrders.size(), c.orderWaiting ? 1u : 0u) << c.what;
        // The player leaving closes it.
        rig.desk->Unoccupy();
        EXPECT_EQ(rig.desk->OrderApp(), nullptr) << c.what;
    }
}

// With a machine in place, the line gives the reason why the waiting list is empty. A closed cafe
// comes before missing stock, and missing stock before the plain "no order" text. A waiting order
// hides the line.
TEST_F(DeliveryDeskTest, WithAMachineServingTheDeskTheStatusLineSaysWhyNoOrderComes) {
    // A coffee machine that works for the delivery desk, registered like placed furniture.
    CoffeeMachineRig coffee = BuildTestCoffeeMachine(T::CashierDesk_Delivery1);
    coffee.machine->SetID(3100);
    coffee.machine->CashierDesk_AddWorkingCashierDesk(T::CashierDesk_Delivery1);
    ASSERT_TRUE(world->Stock()->AddOrUpdateInstallableInventoryItem(coffee.machine, true, false));
    // Confirms that the machine is found for this desk; otherwise the cases would read "no
    // machine" and test nothing new.
    ASSERT_FALSE(world->Stock()->FindBeverageMachineForCashierDesk(T::CashierDesk_Delivery1).empty());
    struct Case {
        const char* what;
        bool stock;
        bool opened;
        bool orderWaiting;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {"nothing waits", true, true, false, true, "no order"},
        {"nothing waits and nothing to sell", false, true, false, true, "no stock"},
        {"nothing waits and the cafe is closed", true, false, false, true, "closed"},
        {"closed outranks no stock", false, false, false, true, "closed"},
        {"an order waits", true, true, true, false, ""},
    };
    for (const Case& c : cases) {
        FreshDesk();
        // Set in each round because the flag belongs to the cafe, not the desk, and would carry
        // over from the case before.
        Cafe()->GlobalData().SetCafeOpened(c.opened, false);
        if (c.stock) {
            // Comes after FreshDesk, which empties the stock, and a case without stock relies on
            // that. The "no order" case also counts on no automatic order arriving in the 65
            // frames before the app is read.
            Stock({{T::FoodCake_Cheese, 5}}, {R::CakeCheese});
        }
        if (c.orderWaiting) DeliveryD::PushOrder(*rig.desk, Order(8, {R::CoffeeLatte}, {}));
        RecordingDeliveryOrderApp* app = OpenAppExpectingStatus(c.what, c.shown ? c.text : "");
        ASSERT_NE(app, nullptr) << c.what;
        rig.desk->Unoccupy();
    }
}

TEST_F(DeliveryDeskTest, DecliningOrAnUnknownOrderLeavesTheOthers) {
    FreshDesk();
    DeliveryD::PushOrder(*rig.desk, Order(1, {R::CoffeeLatte}, {}));
    DeliveryD::PushOrder(*rig.desk, Order(2, {R::CoffeeLatte}, {}));
    RecordingDeliveryOrderApp* app = PlayerOpensApp();
    ASSERT_NE(app, nullptr);
    // A separately built order with number 1 and no recipes removes the waiting one, so the match
    // is made by its number or ID and not by object or content.
    app->OnButtonDeclineOrder()(Order(1, {}, {}));
    ASSERT_EQ(rig.desk->GetCurrentDeliveryOrderList().size(), 1u);
    EXPECT_EQ(rig.desk->GetCurrentDeliveryOrderList()[0]->OrderNumber, 2);
    // Order 77 was never pushed. Accepting it must neither start it nor remove order 2 from the
    // list.
    app->OnButtonAcceptOrder()(Order(77, {R::CoffeeLatte}, {}));
    EXPECT_EQ(rig.desk->GetCurrentDeliveryOrderList().size(), 1u);
    EXPECT_EQ(rig.desk->CurrentDeliveryOrder(), nullptr);
}

}  // namespace
}  // namespace cafe::test
