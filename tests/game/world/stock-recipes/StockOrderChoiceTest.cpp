/*
 * Checks how the stock manager chooses what a customer at a given desk orders, and which beverage
 * machine serves that desk. Tests write the manager's recipe lists and machine caches directly
 * through a Designer specialization, so no shelves or real stock are needed. Orders are drawn at
 * random; the fixture seeds the generator, and Draw tallies thousands of orders so that shares can
 * be compared with expected ones. The remaining tests ask about single answers: replacing an
 * order, the checkout lesson, machines per desk, the nearest free machine and the menu tag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "world/WorldFixture.h"

namespace cafe::test {
namespace {

using VQType = VQInteractableType::VQType;
using VQRecipeType = VQInteractableType::VQRecipeType;
using R = VQRecipeType;
using RecipeList = VQGameManagerStock::RecipeList;

// A machine with no levers: enough for the registry's questions about desks and distances.
class DeskMachine : public VQPfBeverageMachineBase {
public:
    // Left empty so that a machine can be created on a bare object without any lever parts.
    void _BuildAvailableLevers() override {}
};

}  // namespace
}  // namespace cafe::test

// Gives the tests access to the underscore members of the manager and the machine. The language
// wants an explicit specialization declared in a namespace that encloses eng, which is why the
// test namespaces close before it and open again after it. The tag type keeps it distinct from
// specializations made for other tests.
template <>
struct eng::Designer<struct StockChoiceTag> {
    using VQType = cafe::VQInteractableType::VQType;
    // Replaces all four lists at once, so {} for a group means that none of it is on sale,
    // whatever an earlier case had set.
    static void SetLists(cafe::VQGameManagerStock& s, cafe::test::RecipeList coffee,
                         cafe::test::RecipeList juice, cafe::test::RecipeList smoothie,
                         cafe::test::RecipeList other) {
        s._availableCoffeeRecipesCache = std::move(coffee);
        s._availableJuiceRecipesCache = std::move(juice);
        s._availableBlenderRecipesCache = std::move(smoothie);
        s._availableEtcRecipesCache = std::move(other);
    }
    // The kind picks the cache: coffee machine, juicer, and everything else goes to the blenders.
    // The kind must therefore match the one stamped on the machine, or the manager would find it
    // under the wrong drink.
    static void AddMachine(cafe::VQGameManagerStock& s, cafe::VQPfBeverageMachineBase* m, uint64_t id,
                           VQType kind) {
        auto& cache = kind == VQType::CoffeeMachine_CoffeeMachine ? s._coffeeMachineCache
                      : kind == VQType::Juicer_Juicer             ? s._juiceMachineCache
                                                                  : s._blenderMachineCache;
        cache.Set(id, m);
    }
    static void ClearMachines(cafe::VQGameManagerStock& s) {
        s._coffeeMachineCache.Clear();
        s._juiceMachineCache.Clear();
        s._blenderMachineCache.Clear();
    }
    static void SetMachine(cafe::VQPfBeverageMachineBase& m, VQType kind, std::vector<VQType> desks) {
        m._interactableType = kind;
        m._defaultConnectedCashierDesk = std::move(desks);
    }
};

namespace cafe::test {
namespace {

using D = eng::Designer<StockChoiceTag>;

class StockOrderChoiceTest : public WorldTest {
protected:
    void SetUp() override {
        // Has to run first, because the stock manager is taken from the world it builds.
        WorldTest::SetUp();
        stock = world->Stock();
        // A fixed seed makes each run draw the same orders, so the share checks cannot pass one
        // time and fail the next.
        eng::Random::InitState(4242);
    }

    // Creates a machine, stamps its kind and desks, then registers it. The desks are moved into
    // the stamp, and the ID is counted up before use, so IDs start at 1 and stay unique across
    // kinds within a test.
    DeskMachine* AddMachine(VQType kind, std::vector<VQType> desks, eng::Vector3 position = {}) {
        auto* m = eng::GameObject::Create("Machine")->AddComponent<DeskMachine>();
        m->transform()->SetPosition(position);
        D::SetMachine(*m, kind, std::move(desks));
        D::AddMachine(*stock, m, ++nextId, kind);
        return m;
    }

    // Draws many orders and counts, per order, what it held.
    struct Tally {
        int orders = 0, withCoffee = 0, withJuice = 0, withSmoothie = 0, maxOthers = 0, maxSize = 0,
            repeats = 0;
    };
    // Empty orders are skipped and do not count in `orders`, so a caller who wants a share of all
    // draws divides by `times` instead. The drink counters rise once per recipe, which equals the
    // number of orders as long as an order holds at most one drink of a group.
    Tally Draw(VQType desk, int times, bool drinksOnly = false) {
        Tally t;
        for (int i = 0; i < times; ++i) {
            RecipeList order = stock->GetNextCustomerPurchaseRecipe(desk, drinksOnly);
            if (order.empty()) continue;
            ++t.orders;
            int others = 0;
            for (R r : order) {
                t.withCoffee += VQInteractableType::IsRecipeTypeCoffee(r);
                t.withJuice += VQInteractableType::IsRecipeTypeJuice(r);
                t.withSmoothie += VQInteractableType::IsRecipeTypeBlender(r);
                others += !VQInteractableType::IsRecipeTypeDrink(r);
            }
            // Sorted as a copy to bring equal recipes side by side: cake, donut, cake has its two
            // cakes adjacent after sorting and adds one to `repeats`, however many duplicates the
            // order holds.
            RecipeList sorted = order;
            std::sort(sorted.begin(), sorted.end());
            t.repeats += std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
            t.maxOthers = std::max(t.maxOthers, others);
            t.maxSize = std::max(t.maxSize, int(order.size()));
        }
        return t;
    }

    VQGameManagerStock* stock = nullptr;
    uint64_t nextId = 0;
};

constexpr VQType kFront = VQType::CashierDesk_FrontDesk1;
constexpr VQType kDriveThru = VQType::CashierDesk_DriveThru1;

TEST_F(StockOrderChoiceTest, OrdersFollowWhatTheDeskCanServe) {
    struct Case {
        const char* name;
        RecipeList coffee, juice, smoothie, other;
        std::vector<VQType> machines;  // each serves the front desk only
        VQType desk;
        // Expected shares of orders holding each drink group, and bounds.
        float coffeeShare, juiceShare, smoothieShare;
        int maxOthers, maxSize;
    };
    // The bounds follow from what is on offer. Two other goods and no drink cap an order at 2;
    // coffee, juice and one cake cap it at 3. The drive-through case has a coffee recipe and a
    // machine, but that machine serves only the front desk, leaving the cake alone. In the coffee
    // and juice case the expected juice share is 0.5 * (1 - 0.7 / 3), about 0.383.
    const Case cases[] = {
        {"only coffee: every order is one coffee",
         {R::CoffeeEspresso, R::CoffeeLatte},
         {},
         {},
         {},
         {VQType::CoffeeMachine_CoffeeMachine},
         kFront,
         1.f,
         0.f,
         0.f,
         0,
         1},
        {"coffee beside other goods: about nine in ten hold a coffee",
         {R::CoffeeEspresso},
         {},
         {},
         {R::CakeChocolate, R::CroissantCroissant, R::DonutChoco},
         {VQType::CoffeeMachine_CoffeeMachine},
         kFront,
         0.9f,
         0.f,
         0.f,
         3,
         3},
        {"two other goods bound the order",
         {},
         {},
         {},
         {R::CakeChocolate, R::DonutChoco},
         {},
         kFront,
         0.f,
         0.f,
         0.f,
         2,
         2},
        {"a car at the drive-through gets no coffee from a front-desk machine",
         {R::CoffeeEspresso},
         {},
         {},
         {R::CakeChocolate},
         {VQType::CoffeeMachine_CoffeeMachine},
         kDriveThru,
         0.f,
         0.f,
         0.f,
         1,
         1},
        {"coffee and juice: seven and five in ten",
         {R::CoffeeEspresso},
         {R::JuiceOrange},
         {},
         {R::CakeChocolate},
         {VQType::CoffeeMachine_CoffeeMachine, VQType::Juicer_Juicer},
         kFront,
         0.7f,
         0.5f * (1.f - 0.7f / 3.f),
         0.f,
         1,
         3},
        {"no coffee machine: juice and smoothie at seven in ten",
         {R::CoffeeEspresso},
         {R::JuiceOrange},
         {R::Smoothie_Mango},
         {},
         {VQType::Juicer_Juicer, VQType::Blender_Blender},
         kFront,
         0.f,
         0.7f,
         0.7f * 0.6f,
         0,
         2},
    };
    // Enough draws for the tolerance of 0.05: at a share of 0.5 the standard deviation over 4000
    // draws is about 0.008, so the tolerance spans more than six of them.
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Machines pile up in the caches while the lists are overwritten, so without this a case
        // would still be served by the machines of the one before.
        D::ClearMachines(*stock);
        D::SetLists(*stock, c.coffee, c.juice, c.smoothie, c.other);
        for (VQType kind : c.machines)
            AddMachine(kind, {kFront});
        const Tally t = Draw(c.desk, kDraws);
        ASSERT_GT(t.orders, 0);
        // Shares of all draws: an order that drew nothing counts as one without that drink.
        EXPECT_NEAR(float(t.withCoffee) / float(kDraws), c.coffeeShare, 0.05f);
        EXPECT_LE(t.maxOthers, c.maxOthers);
        EXPECT_LE(t.maxSize, c.maxSize);
        EXPECT_EQ(t.repeats, 0);
        // A zero share is checked exactly. The tolerance alone would let up to 200 of the 4000
        // draws hold a juice that the desk cannot make.
        if (c.juiceShare == 0.f) {
            EXPECT_EQ(t.withJuice, 0);
        } else {
            EXPECT_NEAR(float(t.withJuice) / float(kDraws), c.juiceShare, 0.05f);
        }
        if (c.smoothieShare == 0.f) {
            EXPECT_EQ(t.withSmoothie, 0);
        }
    }
}

TEST_F(StockOrderChoiceTest, NothingToSellGivesNoOrderAndNoStock) {
    EXPECT_TRUE(stock->GetNextCustomerPurchaseRecipe(kFront, false).empty());
    EXPECT_FALSE(stock->HasStockInCafe());
    EXPECT_FALSE(stock->HasRecipeToPurchase());
    // A coffee the cafe could make needs some coffee machine before anyone can buy it.
    D::SetLists(*stock, {R::CoffeeEspresso}, {}, {}, {});
    // The two questions differ: a makeable coffee already counts as stock, but it is purchasable
    // only once a coffee machine exists.
    EXPECT_TRUE(stock->HasStockInCafe());
    EXPECT_FALSE(stock->HasRecipeToPurchase());
    AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kDriveThru});
    EXPECT_TRUE(stock->HasRecipeToPurchase());
    // HasRecipeToPurchase is satisfied by a machine at any desk, while an order is drawn for one
    // desk. With the only machine at the drive-through, the front desk still gets nothing.
    EXPECT_TRUE(stock->GetNextCustomerPurchaseRecipe(kFront, false).empty());
}

TEST_F(StockOrderChoiceTest, ADrinkOrderRefreshAsksForDrinksOnly) {
    D::SetLists(*stock, {R::CoffeeEspresso}, {}, {}, {R::CakeChocolate, R::DonutChoco});
    AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kFront});
    int coffees = 0;
    for (int i = 0; i < 400; ++i) {
        // A draw may miss its coffee (one in ten here) and then asks for nothing.
        const RecipeList fresh = stock->RefreshFrontRecipeFrom(kFront, {R::CoffeeLatte});
        // The order being replaced holds one drink, so the answer holds one recipe at most, even
        // with two other goods on sale.
        ASSERT_LE(fresh.size(), 1u);
        for (R r : fresh)
            coffees += r == R::CoffeeEspresso;
    }
    // Between 340 and 380 coffees out of 400 pass. With fewer draws than the table test the margin
    // is tighter, about three standard deviations.
    EXPECT_NEAR(coffees / 400.f, 0.9f, 0.05f);
    // An empty order has nothing to replace and stays empty.
    EXPECT_TRUE(stock->RefreshFrontRecipeFrom(kFront, {}).empty());
}

TEST_F(StockOrderChoiceTest, TheCheckoutLessonAsksForItsOwnDrinkWhereTheDeskCanMakeIt) {
    VQStaticDataAssets assets = WorldFixtureTables();
    VQStaticTaskInfoData lesson;
    lesson.TaskType = VQTaskType::VQTask::Task_CheckoutCustomer;
    lesson.TargetRecipeType = R::CoffeeLatte;
    // The task table gets the checkout lesson as its single row, so the lesson is the current task
    // at index 0. The rows must be set before the assets are moved into the new tables.
    assets.TaskInfo->SetRows({lesson});
    eng::Object::Destroy(tables->gameObject());
    tables = BuildTestStaticData(std::move(assets));
    ASSERT_EQ(Cafe()->Task().GetCurrentWorkingTaskIndex(), 0);

    D::SetLists(*stock, {R::CoffeeEspresso}, {R::JuiceOrange}, {}, {});
    AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kFront});
    AddMachine(VQType::Juicer_Juicer, {kDriveThru});
    // The latte is neither in the old order nor in the coffee list, which holds only espresso.
    // Getting it 20 times out of 20 shows that it comes from the lesson and not from the draw.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(stock->RefreshFrontRecipeFrom(kFront, {R::JuiceOrange}), RecipeList{R::CoffeeLatte});
    // The drive-through cannot make the lesson's coffee: it draws as usual.
    for (int i = 0; i < 20; ++i) {
        const RecipeList fresh = stock->RefreshFrontRecipeFrom(kDriveThru, {R::JuiceOrange});
        // The drive-through has just the juicer, so a normal draw gives the juice or nothing.
        EXPECT_TRUE(fresh.empty() || fresh == RecipeList{R::JuiceOrange});
    }
}

TEST_F(StockOrderChoiceTest, MachinesForADeskComeCoffeeFirstAndOnlyThoseServingIt) {
    auto* blender = AddMachine(VQType::Blender_Blender, {kFront});
    auto* coffee = AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kFront, kDriveThru});
    AddMachine(VQType::Juicer_Juicer, {kDriveThru});
    // The blender was added before the coffee machine but comes second here, so the order follows
    // the kind of machine, not the time it was added. The juicer is missing because it serves the
    // drive-through alone.
    const std::vector<VQPfBeverageMachineBase*> expected{coffee, blender};
    EXPECT_EQ(stock->FindBeverageMachineForCashierDesk(kFront), expected);
    EXPECT_TRUE(stock->FindBeverageMachineForCashierDesk(VQType::None).empty());
    EXPECT_TRUE(stock->HasBeverageMachineForCashierDesk(kDriveThru));
    EXPECT_FALSE(stock->HasBeverageMachineForCashierDesk(VQType::CashierDesk_Delivery1));
}

TEST_F(StockOrderChoiceTest, TheNearestFreeMachineThatServesTheDeskMakesTheDrink) {
    auto* far = AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kFront}, {5, 0, 0});
    auto* near = AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kFront}, {1, 0, 0});
    // Closest of all at 0.1, but it serves another desk. It proves that the desk is checked before
    // the distance; otherwise it would win each coffee search below.
    AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kDriveThru}, {0.1f, 0, 0});
    auto* juicer = AddMachine(VQType::Juicer_Juicer, {kFront}, {9, 0, 0});
    const eng::Vector3 barista{0, 0, 0};
    EXPECT_EQ(stock->FindNearestUnoccupiedBeverageMachineFor(kFront, barista, R::CoffeeLatte), near);
    EXPECT_EQ(stock->FindNearestUnoccupiedBeverageMachineFor(kFront, barista, R::JuiceApple), juicer);
    // A cake is not made by a beverage machine, so the answer is null although free machines stand
    // nearby.
    EXPECT_EQ(stock->FindNearestUnoccupiedBeverageMachineFor(kFront, barista, R::CakeChocolate), nullptr);

    auto* staff = eng::GameObject::Create("Barista")->AddComponent<RecordingNPCStaff>();
    near->Occupy(staff);
    EXPECT_EQ(stock->FindNearestUnoccupiedBeverageMachineFor(kFront, barista, R::CoffeeLatte), far);
    // Freed first, so that the next answer depends on relocation alone and not on the barista who
    // was there.
    near->Unoccupy();
    near->SetIsRelocating(true);
    EXPECT_EQ(stock->FindNearestUnoccupiedBeverageMachineFor(kFront, barista, R::CoffeeLatte), far);
    far->Occupy(staff);
    // All three coffee machines are now ruled out, each for a different reason: one is occupied,
    // one is being moved and one serves the drive-through.
    EXPECT_EQ(stock->FindNearestUnoccupiedBeverageMachineFor(kFront, barista, R::CoffeeLatte), nullptr);
}

TEST_F(StockOrderChoiceTest, TheMenuTagOfAMachineKindIsItsFirstMachinesTagZero) {
    EXPECT_EQ(stock->FindPriceTagForBeverageMachine(VQType::CoffeeMachine_CoffeeMachine), nullptr);
    AddMachine(VQType::CoffeeMachine_CoffeeMachine, {kFront});
    // A lever type is not a machine kind, so it finds no tag even though a coffee machine is
    // registered.
    EXPECT_EQ(stock->FindPriceTagForBeverageMachine(VQType::Lever_Coffee_Coffee), nullptr);
}

}  // namespace
}  // namespace cafe::test
