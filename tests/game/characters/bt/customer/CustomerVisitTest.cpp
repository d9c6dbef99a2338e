/*
 * Runs whole customer visits through the shipped behaviour graph and then single customer tasks
 * through small inline trees, checking what is left in the world afterwards. The fixture builds
 * the city, the front desk and the spawner settings. Helpers add a pastry case or a table, and
 * RunUntil drives the frames, topping up the recipe list, handing out orders and stepping the
 * server before each one. Most checks look for leftovers: line points, the desk's pending
 * customer, stock records, chairs and pooled objects must all be released when a customer is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "characters/CustomerRig.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/nav/FakeNavigation.h"
#include "game/characters/bt/VQBTRegistry.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"
#include "world/CityRig.h"
#include "world/DeskRig.h"

// Sets up state by writing the underscore fields directly, so a test can choose values without
// going through the game's own flow. The tag type keeps this specialization apart from those of
// other test files.
template <>
struct eng::Designer<struct CustomerVisitTestTag> {
    // Both ends of the range get the same number, which leaves the interval between spawns nothing
    // to vary over.
    static void Tune(cafe::VQGameManagerCustomer& c, float delay, float interval) {
        c._customerInitialSpawningDelay = delay;
        c._customerSpawningIntervalRange = {interval, interval};
    }
    static void SetTable(cafe::VQPfTableBase& t, std::vector<cafe::VQPfTableBase::_VQChairPair> chairs) {
        t._interactableType = cafe::VQInteractableType::VQType::Table_TableAnd4Chair;
        t._allChairs = std::move(chairs);
    }
    static void SetChair(cafe::VQPfTableChairBase& c, eng::Transform* sit, eng::Transform* clean) {
        c._sittingPoint = sit;
        c._cleaningPoint = clean;
    }
    // Clearing before the push leaves exactly one recipe however often this runs. RunUntil calls
    // it before each frame, so anything that refills the cache in between is overwritten.
    static void SetPurchasable(cafe::VQGameManagerStock& s) {
        s._availableEtcRecipesCache.clear();
        s._availableEtcRecipesCache.push_back(cafe::VQInteractableType::VQRecipeType::CakeChocolate);
    }
};

namespace cafe {
namespace {

using R = VQInteractableType::VQRecipeType;
using T = VQInteractableType::VQType;
using D = eng::Designer<CustomerVisitTestTag>;

// Whole visits of customers from the real spawner, driven by the shipped customer graph, on fake
// navigation in a small city: a pastry case of cakes with its line, the front desk with its line,
// and a scripted server at the desk.
class CustomerVisitTest : public test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // The shared generator reseeds itself from the clock when first used; seed after that.
        RandomGenerator::Instance();
        eng::Random::InitState(7);
        VQBTRegistry::RegisterAll();
        eng::FakeNavigation::Enable();
        test::RegisterTestBubble();
        test::RegisterTestTray(4);
        test::RegisterTestTrayTrash();
        using P = VQObjectPoolItemType;
        for (P p : {P::VQPfNPCCustomer1, P::VQPfNPCCustomer2, P::VQPfNPCCustomer3, P::VQPfNPCCustomer4,
                    P::VQPfNPCCustomer5, P::VQPfNPCCustomer6})
            test::RegisterTestCustomerTemplate(p);
        // The city has to be built before the lines below, which hang a waiting line on its front
        // desk and register that desk and the city with the managers.
        city.Build();
        city.AddSpawnPair({-16, 0, -8}, {16, 0, -8});
        deskLine = test::AddTestWaitLine(city.front, {0, 0, -2}, 3);
        Registry()->CashierDesk_Register(city.front);
        Customers()->RegisterCity(city.city);
        Cafe()->GlobalData().SetCafeOpened(true, false);
        Clock()->ResetToStartingTime(9 * 3600.f);
        // The first walker is due after half a second and the next 1000 seconds later. The longest
        // wait in the spawning tests adds up to 183 seconds (3 + 30 + 150), so each of them deals
        // with a single customer.
        D::Tune(*Customers(), 0.5f, 1000.f);
    }
    void TearDown() override {
        // Fake navigation is switched on for the whole process rather than for one fixture object,
        // so it is switched off here for whatever test runs next.
        eng::FakeNavigation::Disable();
        ObjectsTest::TearDown();
    }
    VQGameManagerCustomer* Customers() const { return world->Customer(); }
    // Builds the saved form of a case, not the object itself: one plate at index 0 whose child ids
    // stand for the cakes. The number of ids is therefore the stock count that the tests later
    // read from the plate.
    static VQDataTypeInteractableInfo PastryCase(uint64_t id, const std::vector<uint64_t>& cakes) {
        VQDataTypeInteractableInfo info;
        info.ItemID = id;
        info.SelfType = T::PlateContainerPastryCase_PastryCase;
        auto plate = std::make_shared<VQDataTypeInteractableInfo>();
        plate->SelfType = T::Plate_Pastry;
        plate->StockInPlate = T::FoodCake_Chocolate;
        for (uint64_t cake : cakes)
            plate->PushChildID(cake);
        info.AddNewPlateItemInfo(0, plate);
        return info;
    }
    // A pastry case near the door with `cakes` cakes on its first plate and a two-point line.
    VQPfPlateContainer* AddPastryCase(int cakes) {
        // Ids count up from 6001, so two cakes become 6001 and 6002. A second case made with this
        // helper in one test would repeat both these and the case id 2001.
        std::vector<uint64_t> ids;
        for (int i = 0; i < cakes; ++i)
            ids.push_back(6001 + uint64_t(i));
        VQPfPlateContainer* pastry = Registry()->CreateOrAddPlateContainerAt(
            PastryCase(2001, ids), {3, 0, -1}, eng::Math::Identity(), false);
        // A failed creation skips the line and returns null, which is why callers assert on the
        // result before using it.
        if (pastry) test::AddTestWaitLine(pastry, {3, 0, -2}, 2, false);
        return pastry;
    }
    // A one-chair table by the window, registered like placed furniture.
    VQPfTableBase* AddTable() {
        auto* go = eng::GameObject::Create("Table");
        // The object stays inactive while its parts are put together and is switched on only after
        // SetTable, so that activation finds the type and the chair list already filled in.
        go->SetActive(false);
        go->transform()->SetPosition({6, 0, 3});
        go->AddComponent<eng::BoxCollider>();
        // The interactable base runs its creation hook only on a collider with a body.
        go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        auto* chairGo = eng::GameObject::Create("Chair", go->transform());
        // Local offsets are relative to the table at z 3, so the chair stands at z 2.4 and the
        // food point at z 2.75, between the chair and the table's centre.
        chairGo->transform()->SetLocalPosition({0, 0, -0.6f});
        auto* sit = eng::GameObject::Create("_sittingPoint", chairGo->transform())->transform();
        auto* clean = eng::GameObject::Create("_cleaningPoint", chairGo->transform())->transform();
        auto* chair = chairGo->AddComponent<VQPfTableChairBase>();
        D::SetChair(*chair, sit, clean);
        auto* food = eng::GameObject::Create("FoodPoint", go->transform())->transform();
        food->SetLocalPosition({0, 0.75f, -0.25f});
        auto* table = go->AddComponent<VQPfTableBase>();
        // The table has a single pair, so chair index 0 is the only one that the tests may ask
        // about.
        D::SetTable(*table, {{food, chair}});
        go->SetActive(true);
        // The id is set before registration, so the registry receives the table with its final
        // number.
        table->SetID(3001);
        Registry()->AddOrUpdateInstallableInventoryItem(table, true, false);
        return table;
    }
    // Each new walker wants one cake and one espresso from the front desk.
    void GiveOrders() {
        for (IVQPfNPCCustomer* c : Customers()->AllCustomers()) {
            auto* customer = dynamic_cast<VQPfNPCCustomer*>(c);
            // Pooled customers are passed over because they are not on a visit. The set makes sure
            // that an order is given once per object; without it each frame would hand the
            // customer its full shopping list again, even after it had taken the cake.
            if (!customer || customer->IsObjectPooled() || ordered.count(customer)) continue;
            ordered.insert(customer);
            customer->SetPurchaseRecipes(std::make_shared<std::vector<R>>(std::vector<R>{R::CakeChocolate}));
            customer->SetPurchaseFrontRecipes({R::CoffeeEspresso});
            customer->SetTargetCashierDeskType(T::CashierDesk_FrontDesk1);
        }
    }
    // Runs frames until `done` or `limit` game seconds; false on the limit.
    template <class F>
    bool RunUntil(F done, float limit, test::ScriptedServer* server = nullptr) {
        // The condition is tested before the frame runs, so one that already holds costs no game
        // time. Orders are handed out ahead of the frame too, so a walker spawned in one frame has
        // its order before the next one runs. A limit of 3 allows about 180 frames.
        for (float t = 0; t < limit; t += 1.f / 60.f) {
            D::SetPurchasable(*Registry());
            GiveOrders();
            if (server) server->Step(10.f);
            if (done()) return true;
            Frame();
        }
        return false;
    }
    // Returns null until the spawner has produced someone, which the tests use as their signal
    // that a visit has begun.
    VQPfNPCCustomer* First() const {
        for (IVQPfNPCCustomer* c : Customers()->AllCustomers())
            if (auto* customer = dynamic_cast<VQPfNPCCustomer*>(c)) return customer;
        return nullptr;
    }

    test::CityRig city;
    VQCustomerWaitLine* deskLine = nullptr;
    // Customers that already have their order, by address. The pool reuses objects, so a recycled
    // customer counts as already served within the same test.
    std::set<VQPfNPCCustomer*> ordered;
};

// Covers the full successful path: spawn, cake from the case, drink and payment at the desk, a
// meal at the table and the return to the pool. The checks after the wait cover each place that
// the visit touched.
TEST_F(CustomerVisitTest, AWalkInBuysACakeAndAnEspressoPaysEatsAndGoesBackToThePool) {
    ASSERT_NE(AddPastryCase(2), nullptr);
    VQPfTableBase* table = AddTable();
    world->StartGame();
    test::ScriptedServer server(city.front);
    ASSERT_TRUE(RunUntil([&] { return First() != nullptr; }, 3, &server));
    VQPfNPCCustomer* customer = First();
    ASSERT_TRUE(RunUntil([&] { return customer->IsObjectPooled(); }, 120, &server))
        << customer->BehaviorTree()->DebugText();
    EXPECT_EQ(server.drinks, std::vector<R>{R::CoffeeEspresso});
    ASSERT_EQ(server.paidFor.size(), 1u);
    // The desk may list the goods in either order, so a sorted copy is compared. Sorting follows
    // the enum values, and the expected list must be written in that same ascending order.
    std::vector<R> got = server.paidFor.front();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<R>{R::CoffeeEspresso, R::CakeChocolate}));
    EXPECT_EQ(Customers()->GetCustomerCountInCafe(), 0);
    EXPECT_EQ(city.front->PendingCustomer(), nullptr) << "the desk is free for the next customer";
    EXPECT_EQ(deskLine->GetCurrentOccuypingPointCount(), 0);
    ASSERT_TRUE(table->HasTrayTrash(0)) << "the used tray stays as trash";
    EXPECT_FLOAT_EQ(table->PeekTrayTrash(0)->CashTip(), 2.f) << "the table tip of a 10 total";
    EXPECT_FALSE(table->IsChairOccupiedByCustomer(0));
    // The case started with two cakes and the customer wanted one, so one must be left. A count of
    // 0 or 2 would mean that a cake was taken twice or never left the plate.
    EXPECT_EQ(Registry()
                  ->GetInteractableOf(2001)
                  ->GetComponent<VQPfPlateContainer>()
                  ->GetPlateOf(0)
                  ->GetContainingStockCount(),
              1);
}

// No server is passed to RunUntil and no table is added, so the customer can finish neither part
// of its order. It must still reach the pool by giving up.
TEST_F(CustomerVisitTest, ACustomerWhoseOnlyPlateWentGivesUpAndStillLeaves) {
    VQPfPlateContainer* pastry = AddPastryCase(1);
    ASSERT_NE(pastry, nullptr);
    world->StartGame();
    ASSERT_TRUE(RunUntil([&] { return First() != nullptr; }, 3));
    VQPfNPCCustomer* customer = First();
    // The case goes once the customer is on its way in: no cake, and nobody serves the drink.
    ASSERT_TRUE(RunUntil([&] { return customer->CurrentStatus() == VQCustomerStatus::PurchaseStock; }, 30));
    // From here on the pastry pointer must not be used, since its game object is being destroyed.
    eng::Object::Destroy(pastry->gameObject());
    ASSERT_TRUE(RunUntil([&] { return customer->IsObjectPooled(); }, 150))
        << customer->BehaviorTree()->DebugText();
    EXPECT_EQ(Customers()->GetCustomerCountInCafe(), 0);
    // A customer that gave up must not stay registered at the desk, where it would hold up whoever
    // came next.
    EXPECT_EQ(city.front->PendingCustomer(), nullptr);
}

TEST_F(CustomerVisitTest, ARecycledCustomerStrollsAFreshThirtySeconds) {
    world->StartGame();
    // Spawning is paused and the cafe closed so that the customer popped by hand below is the only
    // one, with no reason to turn in for a purchase.
    Customers()->PauseSpawn();
    Cafe()->GlobalData().SetCafeOpened(false, false);
    // Set walking by hand towards a far exit, so the stroll timer is what sends it home.
    auto* spawn = city.Point("FarSpawn", {0, 0, -20});
    // The exit is 400 units away. Reaching it within the 31 seconds allowed below would take
    // almost 13 units per second, so arrival cannot be what ends the stroll.
    auto* exit = city.Point("FarExit", {400, 0, -20});
    ObjectPoolManager* pool = services->ObjectPool();
    auto* customer = pool->PopupObject<VQPfNPCCustomer>(VQObjectPoolItemType::VQPfNPCCustomer1, nullptr);
    ASSERT_NE(customer, nullptr);
    customer->SetPosition(spawn->position());
    customer->StartMoving(spawn, exit);
    ASSERT_TRUE(RunUntil([&] { return customer->CurrentStatus() == VQCustomerStatus::GoHome; }, 31));
    ASSERT_TRUE(RunUntil([&] { return customer->IsObjectPooled(); }, 70)) << "the walk home times out";
    auto* again = pool->PopupObject<VQPfNPCCustomer>(VQObjectPoolItemType::VQPfNPCCustomer1, nullptr);
    // The pool has to hand back the very same object, otherwise the rest of the test would say
    // nothing about reuse.
    ASSERT_EQ(again, customer);
    customer->SetPosition(spawn->position());
    customer->StartMoving(spawn, exit);
    // 120 frames are two seconds. A timer carried over from the first life would already be past
    // its thirty seconds and would have sent the customer home by now.
    Frames(120);
    EXPECT_EQ(customer->CurrentStatus(), VQCustomerStatus::Stroll) << "a fresh tree strolls from 0 s";
    // The agent must be running again after the trip through the pool, or the recycled customer
    // could not walk.
    EXPECT_TRUE(customer->NavAgent()->enabled());
}

TEST_F(CustomerVisitTest, HeldGoodsGoBackOntoPlatesAndTheRecordForgetsTheCustomer) {
    VQPfPlateContainer* pastry = AddPastryCase(1);
    ASSERT_NE(pastry, nullptr);
    auto* customer =
        services->ObjectPool()->PopupObject<VQPfNPCCustomer>(VQObjectPoolItemType::VQPfNPCCustomer2, nullptr);
    ASSERT_NE(customer, nullptr);
    customer->SetID(901);
    // Only the record gets these two cakes; nothing is put into the customer's hands. The return
    // therefore has to work from the record, under the same id that the customer was given above.
    ASSERT_TRUE(Cafe()->StockInCustomer().AddStockOfCustomer(901, T::FoodCake_Chocolate, 2, false));
    customer->ReturnHoldingStocks();
    // One cake was on the plate and two came back, which makes three.
    EXPECT_EQ(pastry->GetPlateOf(0)->GetContainingStockCount(), 3);
    EXPECT_EQ(Cafe()->StockInCustomer().GetPendingStocksOf(901), nullptr);
    EXPECT_EQ(customer->InventoryManager()->GetInteractableObjectCount(), 0);
}

// A tree of one task (or decorator) on a customer, started at once.
eng::bt::BehaviorTree* RunOn(VQPfNPCCustomer* customer, const std::string& body,
                             const std::string& variables) {
    // The variables and the task are spliced into one document, so both arguments must be
    // well-formed XML fragments.
    auto loaded = eng::bt::BehaviorGraphLoader::LoadText(
        "<BehaviorTree name=\"T\"><Variables>" + variables + "</Variables>" + body + "</BehaviorTree>",
        "t.xml");
    // A fatal assertion can only be used in a function that returns void, so this one merely
    // records the failure and carries on.
    EXPECT_TRUE(loaded.ok());
    auto* tree = customer->gameObject()->AddComponent<eng::bt::BehaviorTree>();
    tree->SetGraph(loaded.graph);
    // The tree is started before the caller has it in hand. Object variables such as Plate have no
    // text form and are set on the returned tree before the next frame runs.
    tree->StartBehavior();
    return tree;
}

// The frame counts bracket each moment with a check just before and just after it, at 60 frames
// per second. A change to the task's timings means reworking all of these counts together.
TEST_F(CustomerVisitTest, PickingUpAGoodTakesItsStepsAndOnlyARealPickUpAdvances) {
    VQPfPlateContainer* pastry = AddPastryCase(1);
    ASSERT_NE(pastry, nullptr);
    VQPfPlateBase* plate = pastry->GetPlateOf(0);
    auto rig = test::BuildTestCustomer();
    rig.customer->SetID(77);
    const std::string vars = R"(<Variable name="Plate" type="VQSharedInteractableObject"/>
        <Variable name="Goods" type="VQSharedRecipeTypeList" value="{GOODS}"/><Variable name="Index" type="int"/>)";
    const std::string task =
        R"(<VQBTPickupStockItem TargetPlate="{Plate}" PurchaseRecipes="{Goods}" CurrentRecipe="{Index}"/>)";
    auto start = [&](const char* goods) {
        // The 7 is the length of the placeholder {GOODS}, braces included, and has to change along
        // with it.
        std::string v = vars;
        v.replace(v.find("{GOODS}"), 7, goods);
        auto* tree = RunOn(rig.customer, task, v);
        tree->SetVariableValue<eng::Object*>("Plate", plate);
        return tree;
    };
    // Macarons are not what this plate holds: done after the first half second, nothing taken.
    auto* tree = start("MacaronMacaron");
    // 27 frames are 0.45 s and the next 6 bring it to 0.55 s, so the two checks sit on either side
    // of the half-second mark.
    Frames(27);
    EXPECT_EQ(tree->state(), eng::bt::BehaviorTree::State::Running);
    Frames(6);
    EXPECT_EQ(tree->result(), eng::bt::TaskStatus::Success);
    EXPECT_EQ(tree->GetVariableValue<int>("Index"), 0);
    EXPECT_EQ(plate->GetContainingStockCount(), 1);
    // RunOn adds a new tree component on each call, so the finished tree is removed before the
    // second one starts on the same customer.
    eng::Object::Destroy(tree);

    tree = start("CakeChocolate");
    Frames(27);
    EXPECT_FALSE(rig.hands->IsRightHandFull());
    Frames(6);
    EXPECT_TRUE(rig.hands->IsRightHandFull()) << "taken at 0.5 s";
    EXPECT_EQ(plate->GetContainingStockCount(), 0);
    // This brings the total to 159 frames, or 2.65 s, just short of the 2.7 s at which the cake
    // moves (0.5 + 1.0 + 1.2). Six more frames reach 2.75 s.
    Frames(60 + 66);
    EXPECT_TRUE(rig.hands->IsRightHandFull());
    Frames(6);
    EXPECT_FALSE(rig.hands->IsRightHandFull()) << "into a left slot 1.0 s and 1.2 s later";
    EXPECT_EQ(rig.hands->GetInteractableObjectCount(), 1);
    // Now 249 frames, or 4.15 s, have passed and the task is still in its closing pause. It ends
    // by 4.25 s, about one and a half seconds after the cake was put away.
    Frames(84);
    EXPECT_EQ(tree->state(), eng::bt::BehaviorTree::State::Running);
    Frames(6);
    EXPECT_EQ(tree->result(), eng::bt::TaskStatus::Success) << "and on after the pause";
    EXPECT_EQ(tree->GetVariableValue<int>("Index"), 1);
    // Picking up also writes the cake into the stock record under the customer's id, 77. That
    // record is what ReturnHoldingStocks gives back in the test above.
    const auto* held = Cafe()->StockInCustomer().GetPendingStocksOf(77);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held->Find(T::FoodCake_Chocolate), 1);
}

TEST_F(CustomerVisitTest, AFullPlateLineKeepsTheCustomerWaiting) {
    VQPfPlateContainer* pastry = AddPastryCase(1);
    ASSERT_NE(pastry, nullptr);
    VQCustomerWaitLine* line = pastry->WaitLine();
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    ASSERT_TRUE(line->OccupyPoint(a) && line->OccupyPoint(b));
    auto rig = test::BuildTestCustomer();
    auto* tree = RunOn(rig.customer, R"(<VQBTCustomerLimitedWaitLine CurrentPurchasePlate="{Plate}">
          <SetSharedBool targetValue="true" targetVariable="{Ran}"/>
        </VQBTCustomerLimitedWaitLine>)",
                       R"(<Variable name="Plate" type="VQSharedPlate"/><Variable name="Ran" type="bool"/>)");
    // The task is given only the plate, yet it is the line of the case holding that plate that
    // makes it wait.
    tree->SetVariableValue<eng::Object*>("Plate", pastry->GetPlateOf(0));
    Frames(120);
    EXPECT_EQ(tree->state(), eng::bt::BehaviorTree::State::Running);
    EXPECT_FALSE(tree->GetVariableValue<bool>("Ran"));
    // Freeing one point is enough. Within three frames the decorator gets its place, runs its
    // child and finishes.
    line->UnoccupyPoint(a);
    Frames(3);
    EXPECT_EQ(tree->result(), eng::bt::TaskStatus::Success);
    EXPECT_EQ(line->GetOccupyedPointIndex(rig.customer->gameObject()), -1)
        << "its point is given back at the end";
}

}  // namespace
}  // namespace cafe
