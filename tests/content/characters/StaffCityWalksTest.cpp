// The staff, a rider and a car from their shipped templates in the shipped city, walking over the
// city's baked mesh with real navigation: each reaches where its work takes it within a bounded
// game time and never steps off the mesh. The stock, the trash and the orders are the fixture's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/StaffRig.h"
#include "content/core/CoreContent.h"
#include "content/scenes/PlayerCityDirector.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/car/VQPfNPCCustomerCar.h"
#include "game/characters/delivery/VQPfNPCDeliveryMan.h"
#include "game/characters/staff/VQPfNPCStaffBarista.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/delivery/VQPfDeliveryDesk.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/machines/VQPfBeverageMachineBase.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerDelivery.h"
#include "game/world/managers/VQGameManagerStaff.h"
#include "game/world/tables/VQPfTableBase.h"
#include "game/world/tables/VQPfTableChairBase.h"
#include "game/world/trash/VQPfTrashCanBase.h"
#include "world/WorldFixture.h"

// Lets a test close the cafe by writing the clock's flag, without running the game day to its
// closing hour. The tag is declared right inside the template argument and needs no definition; it
// gives this specialization a type of its own. It stands outside namespace cafe because a
// specialization must be declared in a namespace that encloses the template's.
template <>
struct eng::Designer<struct StaffCityWalksTag> {
    static void SetClosing(cafe::VQGameManagerDayAndNight& c, bool closing) {
        c._isCafeClosingTime = closing;
    }
};

namespace cafe {
namespace {

using T = VQInteractableType::VQType;
using ST = DescriptorElement::VQStaffType;
using H = IVQPfNPCStaffBase::VQHiringStatus;
using BS = VQPfNPCStaffBarista::_VQBaristaStatus;
using D = eng::Designer<StaffCityWalksTag>;

// Game time per stepped frame. At this step a limit of 60 seconds means about 1800 frames.
constexpr float kFrame = 1.f / 30.f;
// The same ID is passed to FillPlates and to the stock's lookup, so it has to name a plate
// container among the furniture that SetUp registers.
constexpr uint64_t kBeanShelfID = 1;

// Distance across the floor: height is dropped, so (0, 5, 0) and (3, 0, 4) are 5 apart.
float Flat(eng::Vector3 a, eng::Vector3 b) {
    return glm::length(eng::Vector2{a.x - b.x, a.z - b.z});
}

// How far a point lies from the nearest mesh point, across the floor.
float OffMesh(eng::Vector3 p) {
    eng::NavMeshHit hit;
    // With no mesh within 2 m the distance becomes huge instead of an error. Walk keeps the
    // maximum, so a single such frame fails the whole walk.
    if (!eng::NavMesh::SamplePosition(p, hit, 2.f)) return 1e9f;
    return Flat(p, hit.position);
}

// One walker followed frame by frame: the farthest it stood off the mesh and the nearest it came
// to each of the points it is meant to reach.
struct Walk {
    // The points are moved into targets, so nearest takes its size from targets and not from the
    // emptied parameter. This relies on targets being declared before nearest, as members are
    // initialized in order of declaration. Each distance starts at 1e9, so a point that is not
    // approached fails its bound.
    explicit Walk(eng::Component* who, std::vector<eng::Vector3> points = {})
        : walker(who), targets(std::move(points)), nearest(targets.size(), 1e9f) {}
    void Track() {
        // The reference is resolved anew on each call, because the walker may be gone by then. One
        // that is missing or inactive adds nothing, so where a pooled object is parked does not
        // count as leaving the mesh.
        eng::Component* who = walker.Get();
        if (!who || !who->gameObject()->activeInHierarchy()) return;
        const eng::Vector3 p = who->transform()->position();
        worstOffMesh = std::max(worstOffMesh, OffMesh(p));
        for (size_t i = 0; i < targets.size(); ++i)
            nearest[i] = std::min(nearest[i], Flat(p, targets[i]));
        last = p;
    }
    eng::Ref<eng::Component> walker;
    std::vector<eng::Vector3> targets;
    std::vector<float> nearest;
    float worstOffMesh = 0;
    // Where the walker was last seen, printed when a test fails to show where it got stuck.
    eng::Vector3 last{0};
};

// Builds the shipped city with its mesh, desks, trash cans and a nine o'clock clock, and gives the
// tests helpers to hire staff, send a car and step frames. Each test adds its own stock, trash or
// orders, follows the characters with Walk objects passed to RunUntil, and then checks time,
// distances and data.
class StaffCityWalksTest : public test::WorldTest {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override { assets = test::ObjectsTables(); }

    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterCoreContent();
        cityRoot = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
        // Covers a failed instantiation and a missing component with the one assertion that
        // follows.
        city = cityRoot ? cityRoot->GetComponent<VQPfCity>() : nullptr;
        ASSERT_NE(city, nullptr);
        cafe = city->Cafe();
        ASSERT_NE(cafe, nullptr);
        ASSERT_NE(city->navMeshData(), nullptr);
        // The largest plan, the one the mesh was baked with.
        cafe->SetSection(3);
        // The nav mesh is global state. Clearing it first means that later samples and paths find
        // this city's mesh alone.
        eng::NavMesh::RemoveAllNavMeshData();
        // The city hands out a pointer to const while the nav mesh takes a mutable one. The cast
        // shares ownership with the city's pointer and copies no mesh.
        eng::NavMesh::AddNavMeshData(std::const_pointer_cast<eng::NavMeshData>(city->navMeshData()));
        content::PlayerCityDirector::RegisterDefaultFurniture(*city);
        VQGameManagerStock* stock = world->Stock();
        // Both desks are cast to their common base so that the braced list has a single element
        // type. A null desk stays null through the cast and is caught inside the loop.
        for (VQPfCashierDeskBase* desk : {static_cast<VQPfCashierDeskBase*>(cafe->DriveThruDesk()),
                                          static_cast<VQPfCashierDeskBase*>(cafe->DeliveryDesk())}) {
            ASSERT_NE(desk, nullptr);
            stock->CashierDesk_Register(desk);
        }
        world->Staff()->RegisterOutdoorTrashCan(city->GetOutdoorTrashCans());
        // A section may have no indoor can; it is then skipped and not treated as a failure.
        for (int s = 1; s <= 3; ++s)
            if (VQPfTrashCanBase* can = cafe->GetIndoorTrashCanOfSection(s))
                world->Staff()->RegisterIndoorTrashCan(can);
        world->DeliveryService()->RegisterCity(city);
        // Keeps the delivery service from sending riders of its own, so a rider in these tests is
        // one the test took from the pool.
        world->DeliveryService()->PauseSpawn();
        Cafe()->GlobalData().SetCafeOpened(true, false);
        // Nine in the morning, 32400 seconds, is set on the world clock and on the saved day
        // record alike, so the two start in step.
        Clock()->ResetToStartingTime(9 * 3600.f);
        Cafe()->DayAndNight().SetElapsedSeconds(9 * 3600.f, false);
        // Done after the furniture is registered, so that paths asked for from the first frame on
        // go around it.
        eng::NavMesh::UpdateObstacles();
        Frame();
    }
    void TearDown() override {
        // The mesh is global and would otherwise still be there for the next test.
        eng::NavMesh::RemoveAllNavMeshData();
        WorldTest::TearDown();
    }

    // A permanently hired staff member of `type`, created by the roster at its own points.
    template <class Staff>
    Staff* Hire(ST type) {
        // The hire is entered in the cafe's data before the roster creates the character. The
        // checks here are EXPECT because GoogleTest's fatal assertions need a function returning
        // void. Null comes back when creation fails or the character is not a Staff, so callers
        // assert on the result.
        Cafe()->Staff().HireStaffPermanantly(type, false);
        eng::Transform* spawn = cafe->GetStaffSpawnPoint(type);
        eng::Transform* ready = cafe->GetStaffReadyPoint(type);
        EXPECT_NE(spawn, nullptr);
        auto* staff = dynamic_cast<Staff*>(world->Staff()->CreateStaffAt(type, spawn, ready));
        EXPECT_NE(staff, nullptr);
        if (!staff) return nullptr;
        staff->StartWork();
        staff->SetHiringStatus(H::HiredPermanantly);
        return staff;
    }
    // Frames until `done` or `limit` seconds, tracking `walks`; the seconds it took.
    float RunUntil(const std::function<bool()>& done, std::vector<Walk*> walks, float limit) {
        // The condition is asked before each frame, so one that already holds returns 0 without
        // stepping. A timeout returns at least the limit. Callers that check the time therefore
        // pass a limit above their bound, such as 60 against 30, and a timeout fails that check.
        // The condition may also act on the world, as the espresso test's does.
        float t = 0;
        while (!done() && t < limit) {
            Frame(kFrame);
            t += kFrame;
            for (Walk* w : walks)
                w->Track();
        }
        return t;
    }
    static void ExpectStayedOnTheMesh(const Walk& w, const char* who) {
        // Allows 15 cm of slack, since a moving body need not sit exactly on the sampled mesh
        // surface.
        EXPECT_LT(w.worstOffMesh, 0.15f)
            << who << " stepped off the mesh, last at " << w.last.x << ", " << w.last.z;
    }

    // A car from the pool at the start of the drive-through lane, driving.
    VQPfNPCCustomerCar* Car() {
        // Returns null without a lane or a pooled car. Path and stopping distance are set before
        // StartMoving, which needs them to drive. The look-at point lies one step along the lane's
        // direction, so the car starts out facing the way it will go.
        eng::SplinePath* lane = cafe->DriveThruDrivingPath();
        auto* car = services->ObjectPool()->PopupObject<VQPfNPCCustomerCar>(
            VQObjectPoolItemType::VQPfNPCCustomerCar1, nullptr);
        if (!lane || !car) return nullptr;
        car->SetID(Cafe()->ID().GetNextCustomerID());
        car->SetPosition(lane->startPoint());
        car->SetLookAt(lane->startPoint() + lane->startDirection());
        car->SetDrivingPath(lane, cafe->DrivingDistanceToCashierDesk());
        car->StartMoving(nullptr, nullptr);
        return car;
    }

    eng::GameObject* cityRoot = nullptr;
    VQPfCity* city = nullptr;
    // The building standing in the city. Cafe() with a capital, from the base fixture, is the
    // cafe's saved data.
    VQPfCafe* cafe = nullptr;
};

TEST_F(StaffCityWalksTest, ABaristaWalksFromItsSpawnToItsDeskAndHomeAtClosing) {
    VQPfFrontDesk* front = cafe->FrontDesk();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->GetStaffReadyPoint(), nullptr);
    ASSERT_NE(front->GetStaffWorkingPoint(), nullptr);
    // The desk is assigned before the hire, so the barista has somewhere to go as soon as it
    // starts work.
    Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, front->InteractableType(), false);
    auto* barista = Hire<VQPfNPCStaffBarista>(ST::Barista1);
    ASSERT_NE(barista, nullptr);
    const eng::Vector3 spawn = cafe->GetStaffSpawnPoint(ST::Barista1)->position();
    Walk walk(barista, {front->GetStaffReadyPoint()->position(), front->GetStaffWorkingPoint()->position()});
    // Status and movement must both agree: the position is checked to 5 cm below, which makes
    // sense once the barista has stopped walking.
    const float took = RunUntil(
        [&] {
            return barista->BaristaStatus() == BS::Order_WaitCustomer &&
                   barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None;
        },
        {&walk}, 60.f);
    EXPECT_LT(took, 30.f) << "the barista never took its desk";
    EXPECT_LT(walk.nearest[0], 0.3f) << "it passes the desk's ready point";
    EXPECT_LT(Flat(barista->transform()->position(), front->GetStaffWorkingPoint()->position()), 0.05f)
        << "it stands at the working point";
    // Cast to the staff interface so that both sides of the comparison have the same pointer type.
    EXPECT_EQ(front->OccupiedStaff(), static_cast<IVQPfNPCStaffBase*>(barista));
    ExpectStayedOnTheMesh(walk, "barista");

    D::SetClosing(*Clock(), true);
    // Going home ends in the pool. From here on the barista is reached through a reference that
    // can be tested, as the raw pointer may no longer be good.
    eng::Ref<VQPfNPCStaffBarista> ref(barista);
    // A new Walk starts its distances over, so reaching the spawn point now means having come back
    // to it.
    Walk home(barista, {spawn});
    const float back = RunUntil([&] { return !ref || ref->IsObjectPooled(); }, {&home}, 60.f);
    EXPECT_LT(back, 30.f) << "the barista never got home";
    EXPECT_LT(home.nearest[0], 0.3f);
    EXPECT_FALSE(front->IsOccupiedByStaff());
    ExpectStayedOnTheMesh(home, "barista going home");
}

// Runs one order from start to payment, with the test standing in for the customer's own order
// task. Beans and a price of 3 are set up first, since the drink needs stock and the final money
// check expects exactly that amount.
TEST_F(StaffCityWalksTest, ABaristaMakesAnEspressoAtTheCafesOwnMachineAndTakesThePayment) {
    using R = VQInteractableType::VQRecipeType;
    ASSERT_TRUE(content::PlayerCityDirector::FillPlates(kBeanShelfID, T::FoodIngredient_CoffeeBean, 1, 8));
    Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, 3.f, false);
    VQPfFrontDesk* front = cafe->FrontDesk();
    Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, front->InteractableType(), false);
    auto* barista = Hire<VQPfNPCStaffBarista>(ST::Barista1);
    ASSERT_NE(barista, nullptr);
    Walk walk(barista);
    RunUntil([&] { return barista->BaristaStatus() == BS::Order_WaitCustomer; }, {&walk}, 60.f);
    ASSERT_EQ(barista->BaristaStatus(), BS::Order_WaitCustomer);
    test::CustomerRig rig = test::BuildTestCustomer();
    VQPfNPCCustomer* customer = rig.customer;
    customer->SetPurchaseFrontRecipes({R::CoffeeEspresso});
    // The customer joins the desk's pending order before a recipe is added to it.
    ASSERT_TRUE(front->PendingOrder_RegisterCustomer(customer));
    front->PendingOrder_MakeNewOrder(R::CoffeeEspresso, 0);
    // Looked up before the order runs, while the machine is still free, so that the walk to it and
    // its release afterwards can be checked on the same object.
    VQPfBeverageMachineBase* machine = world->Stock()->FindNearestUnoccupiedBeverageMachineFor(
        front->InteractableType(), front->transform()->position(), R::CoffeeEspresso);
    ASSERT_NE(machine, nullptr) << "the cafe has no machine for the front desk";
    ASSERT_NE(machine->GetStaffWorkingPoint(), nullptr);
    const float money = services->Archive()->Items().Money();
    // A second Walk on the same barista, with the machine as its target. Both are tracked on the
    // same frames.
    Walk toMachine(barista, {machine->GetStaffWorkingPoint()->position()});
    // The condition also plays the customer's part. Once recipe 0 is served it moves the index to
    // 1, past the end of a one-item order. The index test keeps this from happening twice.
    const float took = RunUntil(
        [&] {
            // What the customer's order task does once its drink is served.
            if (customer->CurrentFrontRecipe() == 0 && customer->FrontRecipe_IsCompleted(0))
                customer->SetCurrentFrontRecipe(1);
            // Payment alone is not the end: the barista must also be back waiting for the next
            // customer.
            return customer->DidPaymentComplete() && barista->BaristaStatus() == BS::Order_WaitCustomer;
        },
        {&walk, &toMachine}, 120.f);
    EXPECT_LT(took, 60.f) << "the espresso never came, status " << int(barista->BaristaStatus())
                          << ", last at " << walk.last.x << ", " << walk.last.z;
    EXPECT_LT(toMachine.nearest[0], 0.05f) << "it works from the machine's working point";
    EXPECT_EQ(customer->GetAllPurchasedRecipes(), std::vector<R>{R::CoffeeEspresso});
    // Money is a float, so the comparison allows about one cent.
    EXPECT_NEAR(services->Archive()->Items().Money(), money + 3.f, 0.011f);
    EXPECT_TRUE(machine->CanOccupy()) << "the machine is given back";
    ExpectStayedOnTheMesh(walk, "barista at the machine");
}

TEST_F(StaffCityWalksTest, ABusserClearsEveryChairOfBothTablesIntoTheCans) {
    // Where the demo cafe places them: by the window east of the door, between the lines.
    ASSERT_TRUE(content::PlayerCityDirector::PlaceTable(T::Table_TableAnd2Chair, {3.f, 0, -2.6f}, 0));
    ASSERT_TRUE(content::PlayerCityDirector::PlaceTable(T::Table_TableAnd4Chair, {-8.5f, 0, -3.3f}, 0));
    // The tables were placed after SetUp refreshed the obstacles, so they are refreshed again
    // before anyone plans a path.
    eng::NavMesh::UpdateObstacles();
    const auto tables = eng::FindObjectsOfType<VQPfTableBase>();
    ASSERT_EQ(tables.size(), 2u);
    std::vector<eng::Vector3> spots;
    for (VQPfTableBase* table : tables) {
        for (int i = 0; i < table->GetChairCount(); ++i) {
            // Each chair gets trash with a tip of 1, and its cleaning point is noted at the same
            // index that Walk uses for its nearest distance. Two chairs and four chairs make six
            // spots and a total tip of 6.
            test::LeaveTestTrash(*table, *Cafe(), 1.f, true, i);
            spots.push_back(table->GetChairAt(i)->GetCleaningPoint()->position());
        }
    }
    ASSERT_EQ(spots.size(), 6u);
    auto* busser = Hire<VQPfNPCStaffBusser>(ST::Busser1);
    ASSERT_NE(busser, nullptr);
    const float money = services->Archive()->Items().Money();
    Walk walk(busser, spots);
    const auto cleared = [&] {
        for (VQPfTableBase* table : tables)
            if (Cafe()->TrashInTable().HasTrashInTable(table->ID())) return false;
        return true;
    };
    const float took = RunUntil(
        [&] {
            // Empty tables are not enough, as the last trash may still be on the tray. The busser
            // has to have put it down and be ready again.
            return cleared() && busser->CurrentTrayTrash() == nullptr &&
                   busser->StaffStatus() == IVQPfNPCStaffBase::VQStaffStatus::Common_Ready;
        },
        {&walk}, 300.f);
    EXPECT_LT(took, 240.f) << "the busser never finished, last at " << walk.last.x << ", " << walk.last.z
                           << "; " << busser->BehaviorTree()->DebugText();
    for (size_t i = 0; i < spots.size(); ++i) {
        // The order in which tables are found is not fixed, so the message gives the spot's
        // coordinates beside its index.
        EXPECT_LT(walk.nearest[i], 0.3f)
            << "cleaning spot " << i << " at " << spots[i].x << ", " << spots[i].z;
    }
    EXPECT_NEAR(services->Archive()->Items().Money(), money + 6.f, 0.011f) << "every tip, once";
    ExpectStayedOnTheMesh(walk, "busser");
}

TEST_F(StaffCityWalksTest, AClerkFetchesABoxFromTheDeliveryAreaAndShelvesIt) {
    VQPfPlateContainer* shelf =
        dynamic_cast<VQPfPlateContainer*>(world->Stock()->GetInteractableOf(kBeanShelfID));
    ASSERT_NE(shelf, nullptr);
    const eng::Vector3 drop = city->GetDeliveryPoint();
    // Four beans in a box with ID 2001, the ID by which the test later sees that the box is gone.
    VQPfContainerBox* box = test::AddTestBeanBox(*world->Stock(), *Cafe(), 4, drop, 2001);
    ASSERT_NE(box, nullptr);
    // The box was added by hand, so the stock lists are rebuilt before the clerk looks for work.
    world->Stock()->RefreshAvailableStockAndRecipe();
    auto* clerk = Hire<VQPfNPCStaffStockClerk>(ST::StockClerk1);
    ASSERT_NE(clerk, nullptr);
    Walk walk(clerk, {drop, shelf->transform()->position()});
    const float took = RunUntil(
        [&] {
            return !Cafe()->StockContainerBox().GetAllStocks().Contains(2001) &&
                   clerk->StaffStatus() == IVQPfNPCStaffBase::VQStaffStatus::Common_Ready;
        },
        {&walk}, 180.f);
    EXPECT_LT(took, 120.f) << "the clerk never finished, last at " << walk.last.x << ", " << walk.last.z;
    // Summed over the shelf's plates because the beans may be spread across several. The total
    // must equal the four in the box, so none are lost or doubled.
    int shelved = 0;
    for (int i = 0; i < shelf->GetPlateCount(); ++i)
        if (VQPfPlateBase* plate = shelf->GetPlateOf(i)) shelved += plate->GetContainingStockCount();
    EXPECT_EQ(shelved, 4);
    // The targets are the positions of the box and the shelf themselves, not standing points, so
    // the clerk stops beside them and the bound is wider than elsewhere.
    EXPECT_LT(walk.nearest[0], 1.5f) << "it comes to the box";
    EXPECT_LT(walk.nearest[1], 1.5f) << "it comes to the shelf";
    ExpectStayedOnTheMesh(walk, "clerk");
}

// With no trash and no boxes both go to their ready points and wait. Closing the cafe then sends
// them off, and the roster must no longer find either.
TEST_F(StaffCityWalksTest, AtClosingTheBusserAndTheClerkWalkHomeIntoThePool) {
    auto* busser = Hire<VQPfNPCStaffBusser>(ST::Busser1);
    auto* clerk = Hire<VQPfNPCStaffStockClerk>(ST::StockClerk1);
    ASSERT_NE(busser, nullptr);
    ASSERT_NE(clerk, nullptr);
    const eng::Vector3 busserHome = cafe->GetStaffSpawnPoint(ST::Busser1)->position();
    const eng::Vector3 clerkHome = cafe->GetStaffSpawnPoint(ST::StockClerk1)->position();
    Walk busserWalk(busser, {cafe->GetStaffReadyPoint(ST::Busser1)->position(), busserHome});
    Walk clerkWalk(clerk, {cafe->GetStaffReadyPoint(ST::StockClerk1)->position(), clerkHome});
    using Status = IVQPfNPCStaffBase::VQStaffStatus;
    const float ready = RunUntil(
        [&] {
            return busser->StaffStatus() == Status::Common_Ready &&
                   clerk->StaffStatus() == Status::Common_Ready;
        },
        {&busserWalk, &clerkWalk}, 60.f);
    EXPECT_LT(ready, 30.f) << "nothing to do: both wait at their ready points";
    EXPECT_LT(busserWalk.nearest[0], 0.3f);
    EXPECT_LT(clerkWalk.nearest[0], 0.3f);
    D::SetClosing(*Clock(), true);
    eng::Ref<VQPfNPCStaffBusser> busserRef(busser);
    eng::Ref<VQPfNPCStaffStockClerk> clerkRef(clerk);
    // Generic because the two references have different types. A character that no longer exists
    // counts as home just like a pooled one.
    const auto pooled = [](const auto& ref) { return !ref || ref->IsObjectPooled(); };
    const float home =
        RunUntil([&] { return pooled(busserRef) && pooled(clerkRef); }, {&busserWalk, &clerkWalk}, 60.f);
    EXPECT_LT(home, 30.f) << "not both home: busser pooled " << pooled(busserRef) << ", clerk pooled "
                          << pooled(clerkRef);
    EXPECT_LT(busserWalk.nearest[1], 0.3f) << "the busser leaves from its spawn point";
    EXPECT_LT(clerkWalk.nearest[1], 0.3f) << "the clerk leaves from its spawn point";
    EXPECT_EQ(world->Staff()->FindStaff(ST::Busser1), nullptr) << "the roster forgets them";
    EXPECT_EQ(world->Staff()->FindStaff(ST::StockClerk1), nullptr);
    ExpectStayedOnTheMesh(busserWalk, "busser");
    ExpectStayedOnTheMesh(clerkWalk, "clerk");
}

// Follows a rider from its spawn point to the desk and on to its home point. The fee of 2 and the
// recipe price of 5.5 give the 7.5 that the money must rise by.
TEST_F(StaffCityWalksTest, ARiderCollectsTheBagAtTheDeliveryDeskAndRidesHome) {
    VQPfDeliveryDesk* desk = cafe->DeliveryDesk();
    auto order = std::make_shared<VQDataTypeDeliveryOrderInfo>();
    order->OrderID = 901;
    order->DeliveryFee = 2.f;
    order->AllRecipePrice = 5.5f;
    // The desk is given a plain pointer, while the delivery data takes the shared one. The local
    // order lives to the end of the test and keeps the object valid for the desk.
    desk->DeliveryWaitLine_CreateNewItem(order.get());
    Cafe()->DeliveryItems().AddItem(order, true);
    const float money = services->Archive()->Items().Money();
    auto* rider = services->ObjectPool()->PopupObject<VQPfNPCDeliveryMan>(
        VQObjectPoolItemType::VQPfNPCDeliveryMan, nullptr);
    ASSERT_NE(rider, nullptr);
    eng::Transform* spawn = city->GetDeliveryManSpawnPoint();
    eng::Transform* home = city->GetDeliveryManHomePoint();
    rider->SetPosition(spawn->position());
    rider->SetLookAt(spawn->position() + spawn->forward());
    rider->StartWork(spawn, home);
    // Checked before any frame runs: with a bag waiting, StartWork itself sends the rider to the
    // desk.
    ASSERT_EQ(rider->DeliveryManStatus(), VQPfNPCDeliveryMan::_VQDeliveryManStatus::MoveToDeliveryDesk);
    eng::Ref<VQPfNPCDeliveryMan> ref(rider);
    // Both points are copied as positions before the run, and the home point comes from the city,
    // so neither depends on the rider still existing afterwards.
    Walk walk(rider, {desk->GetDeliveryManPoint()->position(), home->position()});
    const float took = RunUntil([&] { return !ref || ref->IsObjectPooled(); }, {&walk}, 120.f);
    EXPECT_LT(took, 60.f) << "the rider never got home, last at " << walk.last.x << ", " << walk.last.z;
    EXPECT_LT(walk.nearest[0], 0.3f) << "it comes to the desk's rider point";
    EXPECT_LT(walk.nearest[1], 0.3f) << "it leaves at its home point";
    EXPECT_NEAR(services->Archive()->Items().Money(), money + 7.5f, 0.011f) << "the bag's money, once";
    EXPECT_EQ(desk->DeliveryWaitLine_GetDeliveryBagCount(), 0);
    ExpectStayedOnTheMesh(walk, "rider");
}

TEST_F(StaffCityWalksTest, ACarDrivesItsLaneToTheWindowAndOut) {
    eng::SplinePath* lane = cafe->DriveThruDrivingPath();
    ASSERT_NE(lane, nullptr);
    VQPfNPCCustomerCar* car = Car();
    ASSERT_NE(car, nullptr);
    eng::Ref<VQPfNPCCustomerCar> ref(car);
    // The window is the lane point at the same distance the car was told to stop at.
    const eng::Vector3 window = lane->GetPointAtDistance(cafe->DrivingDistanceToCashierDesk());
    float worstOffLane = 0;
    float nearestWindow = 1e9f;
    bool stopped = false;
    float t = 0;
    // Has its own loop instead of RunUntil because the car is measured against its lane and not
    // the mesh. Running out the 120 seconds leaves t above the bound of 60 and fails the check.
    for (; t < 120.f && ref && !ref->IsObjectPooled(); t += kFrame) {
        Frame(kFrame);
        // The car may return to the pool during the frame just stepped, so it is tested again
        // before its position is read.
        if (!ref || ref->IsObjectPooled()) break;
        const eng::Vector3 p = car->transform()->position();
        // Compared with the lane point for the distance the car itself reports, so lagging behind
        // or running ahead shows up as well as drifting sideways.
        worstOffLane = std::max(worstOffLane, Flat(p, lane->GetPointAtDistance(car->CurrentMovedDistance())));
        nearestWindow = std::min(nearestWindow, Flat(p, window));
        // The status passes, so it is remembered when seen.
        if (car->CarStatus() == VQPfNPCCustomerCar::_VQCarStatus::ShowAngryBeforeMoveOut) stopped = true;
    }
    EXPECT_LT(t, 60.f) << "the car never left its lane's end";
    EXPECT_TRUE(stopped) << "with nothing to buy it stops at the window, then drives on";
    EXPECT_LT(nearestWindow, 0.3f) << "it stops at the window";
    EXPECT_LT(worstOffLane, 0.05f) << "it keeps to its lane";
}

TEST_F(StaffCityWalksTest, ADriveThroughBaristaServesACarItsCoffeeAndTheCarDrivesOff) {
    using R = VQInteractableType::VQRecipeType;
    ASSERT_TRUE(content::PlayerCityDirector::FillPlates(kBeanShelfID, T::FoodIngredient_CoffeeBean, 1, 8));
    // Filling the plates changed the stock, so what can be made is worked out again before the
    // barista is hired.
    world->Stock()->RefreshAvailableStockAndRecipe();
    Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, 3.f, false);
    VQPfDriveThruDesk* window = cafe->DriveThruDesk();
    // The player links the cafe's coffee machine to the window as well.
    VQPfBeverageMachineBase* machine = world->Stock()->FindNearestUnoccupiedBeverageMachineFor(
        cafe->FrontDesk()->InteractableType(), window->transform()->position(), R::CoffeeEspresso);
    ASSERT_NE(machine, nullptr);
    // The machine was found through the front desk's link. The window is added both to the live
    // machine and to the saved record, so the two agree.
    machine->CashierDesk_AddWorkingCashierDesk(window->InteractableType());
    Cafe()->StockEtc().BeverageMachine_AddConnectedCashierDesk(machine->ID(), window->InteractableType(),
                                                               false);
    Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista2, window->InteractableType(), false);
    auto* barista = Hire<VQPfNPCStaffBarista>(ST::Barista2);
    ASSERT_NE(barista, nullptr);
    Walk walk(barista, {window->GetStaffWorkingPoint()->position()});
    // The barista is in place before the car sets off, so the run below times the service and not
    // the walk to the desk.
    RunUntil([&] { return barista->BaristaStatus() == BS::Order_WaitCustomer; }, {&walk}, 60.f);
    ASSERT_EQ(barista->BaristaStatus(), BS::Order_WaitCustomer);
    const float money = services->Archive()->Items().Money();
    VQPfNPCCustomerCar* car = Car();
    ASSERT_NE(car, nullptr);
    eng::Ref<VQPfNPCCustomerCar> ref(car);
    bool paid = false;
    std::vector<R> got;
    const float took = RunUntil(
        [&] {
            // The run ends when the car is back in the pool, where its order may no longer be
            // readable. Payment and purchases are therefore copied on the first frame that shows
            // them paid.
            if (!ref || ref->IsObjectPooled()) return true;
            if (car->DidPaymentComplete() && !paid) {
                paid = true;
                got = car->GetAllPurchasedRecipes();
            }
            return false;
        },
        {&walk}, 180.f);
    EXPECT_LT(took, 120.f) << "the car never left, status " << int(car->CarStatus()) << ", barista "
                           << int(barista->BaristaStatus());
    EXPECT_TRUE(paid) << "the car drove off without paying";
    EXPECT_EQ(got, std::vector<R>{R::CoffeeEspresso}) << "its coffee, once";
    EXPECT_NEAR(services->Archive()->Items().Money(), money + 3.f, 0.011f);
    EXPECT_LT(walk.nearest[0], 0.05f) << "the barista works from the window";
    // After the car has gone the barista must be waiting again, ready for the next one.
    EXPECT_EQ(barista->BaristaStatus(), BS::Order_WaitCustomer);
    ExpectStayedOnTheMesh(walk, "drive-through barista");
}

}  // namespace
}  // namespace cafe
