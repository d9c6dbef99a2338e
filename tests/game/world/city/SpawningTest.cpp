/*
 * Runs the customer, car and rider spawners in a built city for counted numbers of frames and
 * checks how many characters appear, when, and with what settings. The spawners create recording
 * characters, which store what they were told so that the tests can read it. Fixed intervals make
 * the frame counts predictable at 60 frames per second. The fixture registers the city with both
 * managers and opens the cafe at 9:00, and each test starts the game itself once its own
 * conditions are in place. Clean-up drops the registered city, so it has to be registered again
 * before another run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "world/CityRig.h"
#include "world/WorldFixture.h"

template <>
struct eng::Designer<struct SpawningTestTag> {
    // Cars come only while there is something to sell, so one entry or none in this cache switches
    // that condition on or off.
    static void SetPurchasable(cafe::VQGameManagerStock& s, bool any) {
        s._availableEtcRecipesCache.clear();
        if (any) s._availableEtcRecipesCache.push_back(cafe::VQInteractableType::VQRecipeType(1001));
    }
    // A range with two equal ends gives a fixed interval.
    static void Tune(cafe::VQGameManagerCustomer& c, float customerDelay, eng::Vector2 customerRange,
                     float carDelay, eng::Vector2 carRange) {
        c._customerInitialSpawningDelay = customerDelay;
        c._customerSpawningIntervalRange = customerRange;
        c._carInitialSpawningDelay = carDelay;
        c._carSpawningIntervalRange = carRange;
    }
};

namespace cafe::test {
namespace {

using Service = DescriptorElement::VQCafeServiceType;
using D = eng::Designer<SpawningTestTag>;

// Spawning on the recording characters: fixed intervals so counts follow the clock exactly.
class SpawningTest : public WorldTest {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override {
        // The cap comes from a member with a default value, which is set when the fixture is
        // constructed and so before SetUp runs.
        assets.CafeOption->MaximumCustomerInCity = cityCap;
        assets.CafeOption->MaximumCustomerCarInCity = 4;
        assets.CafeOption->MaximumDeliveryManCount = 10;
        assets.CafeOption->DeliveryManSpawn_InitialDelay = 5;
        assets.CafeOption->DeliveryManSpawn_PeriodMin = 5;
        assets.CafeOption->DeliveryManSpawn_PeriodMax = 5;
    }
    void SetUp() override {
        WorldTest::SetUp();
        eng::Random::InitState(3);
        // The rig needs the world that the base class sets up, and the spawn pairs are added
        // before the managers get to know the city.
        rig.Build();
        rig.AddSpawnPair({-28, 0, -8}, {28, 0, -8});
        rig.AddSpawnPair({28, 0, -8}, {-28, 0, -8});
        // Customers start after one second and follow every second. Cars start after one second
        // and follow every two.
        D::Tune(*Customers(), 1.f, {1.f, 1.f}, 1.f, {2.f, 2.f});
        Customers()->RegisterCity(rig.city);
        world->DeliveryService()->RegisterCity(rig.city);
        Cafe()->GlobalData().SetCafeOpened(true, false);
        Clock()->ResetToStartingTime(9 * 3600.f);
    }
    VQGameManagerCustomer* Customers() const { return world->Customer(); }
    VQGameManagerDelivery* Riders() const { return world->DeliveryService(); }
    // Builds a new list from the manager's current one on each call, so an index may mean someone
    // else after a removal. A character of another class would appear as null.
    std::vector<RecordingNPCCustomer*> Walkers() const {
        std::vector<RecordingNPCCustomer*> out;
        for (IVQPfNPCCustomer* c : Customers()->AllCustomers())
            out.push_back(dynamic_cast<RecordingNPCCustomer*>(c));
        return out;
    }
    std::vector<RecordingNPCCustomerCar*> Cars() const {
        std::vector<RecordingNPCCustomerCar*> out;
        for (IVQPfNPCCustomerCar* c : Customers()->AllCars())
            out.push_back(dynamic_cast<RecordingNPCCustomerCar*>(c));
        return out;
    }
    // The game must have started: the stock registry works out what sells when it starts.
    void OpenDriveThru(bool signOn, bool purchasable) {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(rig.cafe->CafeService_Open(Service::DriveThru, true));
        rig.sign->SetOpened(signOn, false);
        D::SetPurchasable(*world->Stock(), purchasable);
    }
    // Stops the customers coming, to watch the cars alone.
    void NoWalkers() { rig.spawns->pairs.clear(); }

    int cityCap = 20;
    CityRig rig;
};

TEST_F(SpawningTest, CustomersComeEachIntervalFacingAlongThePavementWithNamesAndIds) {
    world->StartGame();
    // The first customer is due after one second. 59 frames stop just short of it, and two more go
    // just past it.
    Frames(59);
    EXPECT_TRUE(Walkers().empty());
    Frames(2);
    ASSERT_EQ(Walkers().size(), 1u);
    RecordingNPCCustomer* first = Walkers()[0];
    EXPECT_TRUE(first->started);
    EXPECT_EQ(first->spawn.Get(), rig.spawns->pairs[0].SpawnPoint.Get());
    EXPECT_EQ(first->exit.Get(), rig.spawns->pairs[0].ExitPoint.Get());
    EXPECT_NEAR(eng::Math::Distance(first->transform()->position(), {-28, 0, -8}), 0, 1e-4f);
    // Looking one metre along the spawn point's forward, towards the other end.
    EXPECT_NEAR(first->lookAt.x, -27, 1e-3f);
    EXPECT_NE(first->ID(), 0u);
    EXPECT_EQ(first->gameObject()->name(), "VQPfNPCCustomer-" + std::to_string(first->ID()));
    Frames(61);
    ASSERT_EQ(Walkers().size(), 2u);
    // IDs are handed out in sequence, so the second customer has the next number.
    EXPECT_EQ(Walkers()[1]->ID(), first->ID() + 1);
}

TEST_F(SpawningTest, TypesComeOncePerBagOfSixAndPrioritiesCycleFrom50To99) {
    world->StartGame();
    std::vector<int> priorities;
    std::vector<VQObjectPoolItemType> types;
    // 52 customers one second apart; remove each at once so the cap never bites.
    for (int n = 0; n < 52; ++n) {
        Frames(61);
        auto walkers = Walkers();
        ASSERT_EQ(walkers.size(), 1u) << n;
        priorities.push_back(walkers[0]->avoidancePriority);
        types.push_back(walkers[0]->ObjectItemType());
        // Removing each customer before the next one is due also keeps the list at one, so index 0
        // is always the newcomer.
        Customers()->RemoveCustomer(walkers[0]);
        Frame();
    }
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(priorities[size_t(n)], 50 + n);
    // After fifty customers the priorities 50 to 99 are used up, and the 51st starts again at 50.
    EXPECT_EQ(priorities[50], 50);
    EXPECT_EQ(priorities[51], 51);
    // Each group of six in a row must hold six different types. The 52 customers make eight full
    // groups, and the last four are left unchecked.
    for (size_t bag = 0; bag + 6 <= types.size(); bag += 6) {
        const std::set<VQObjectPoolItemType> distinct(types.begin() + long(bag),
                                                      types.begin() + long(bag) + 6);
        EXPECT_EQ(distinct.size(), 6u) << bag;
    }
}

TEST_F(SpawningTest, TheCityCapHoldsTheTimerUntilSomeoneLeaves) {
    world->StartGame();
    // About 21 seconds, enough for twenty customers at one a second, with room for the frames lost
    // at each interval.
    Frames(21 * 61);
    ASSERT_EQ(Walkers().size(), 20u);
    // Well past an interval: still twenty, and the count before the cap is kept.
    Frames(300);
    EXPECT_EQ(Walkers().size(), 20u);
    // The interval restarted at the twentieth, and runs again only below the cap.
    Customers()->RemoveCustomer(Walkers()[0]);
    // A full interval must pass after someone leaves. 58 frames are not yet a second and 61 are,
    // so the five seconds spent at the cap earned nothing.
    Frames(58);
    EXPECT_EQ(Walkers().size(), 19u);
    Frames(3);
    EXPECT_EQ(Walkers().size(), 20u);
}

TEST_F(SpawningTest, CarsNeedTheServiceTheSignAndSomethingToBuy) {
    NoWalkers();
    struct Case {
        bool opened;
        bool sign;
        bool purchasable;
        size_t cars;
    };
    // The last case expects one car in five seconds, although the interval is two: the next one
    // waits until the car ahead has moved on, and nothing moves it here. The case without the
    // service has to come first, because nothing in the loop closes it again.
    for (const Case c : {Case{false, true, true, 0}, Case{true, false, true, 0}, Case{true, true, false, 0},
                         Case{true, true, true, 1}}) {
        world->StartGame();
        if (c.opened) OpenDriveThru(c.sign, c.purchasable);
        Frames(5 * 60);
        EXPECT_EQ(Cars().size(), c.cars) << c.opened << c.sign << c.purchasable;
        world->StopGame();
        world->Cleanup();
        // Cleanup has dropped the city, and without this the next case would see no cars for the
        // wrong reason.
        Customers()->RegisterCity(rig.city);
        Frame();
    }
}

TEST_F(SpawningTest, ACarEntersTheLaneOnlyAfterTheLastOnePassedThreeMetres) {
    NoWalkers();
    world->StartGame();
    OpenDriveThru(true, true);
    Frames(3 * 60);
    ASSERT_EQ(Cars().size(), 1u);
    RecordingNPCCustomerCar* car = Cars()[0];
    EXPECT_EQ(car->path, rig.lane);
    // The car is told how far along the lane the cashier desk lies, and the cafe is the source of
    // that distance.
    EXPECT_FLOAT_EQ(car->stoppingDistance, rig.cafe->DrivingDistanceToCashierDesk());
    EXPECT_NEAR(eng::Math::Distance(car->transform()->position(), rig.lane->GetPointAtDistance(0)), 0, 1e-4f);
    EXPECT_TRUE(car->started);
    // The interval (2 s) has long passed, but the car has moved only 3 m.
    car->movedDistance = 3.f;
    Frames(10 * 60);
    EXPECT_EQ(Cars().size(), 1u);
    car->movedDistance = 3.1f;
    Frames(61);
    EXPECT_EQ(Cars().size(), 2u);
    // Removing the last car lets the next one in without waiting for it.
    Customers()->RemoveCustomerCar(Cars()[1]);
    Frame();
    Frames(3 * 60);
    // The removal left one car and a new one followed, although the remaining car still stands at
    // 3.1 metres.
    EXPECT_EQ(Cars().size(), 2u);
}

TEST_F(SpawningTest, RemovedCharactersStayCountedInsideUntilCleanup) {
    world->StartGame();
    Frames(61);
    ASSERT_EQ(Walkers().size(), 1u);
    RecordingNPCCustomer* walker = Walkers()[0];
    Customers()->NotifyCustomerEnterCafe(walker);
    // The same walker also serves as the visitor at the drive-thru desk, since only the count is
    // of interest.
    Customers()->NotifyCustomerCarEnterDriveThru(walker);
    EXPECT_EQ(Customers()->GetCustomerCountInCafe(), 1);
    Customers()->RemoveCustomer(walker);
    Frame();
    EXPECT_TRUE(Walkers().empty());
    // Removing a character does not lower the counts. They go down when a leave is notified, or
    // all at once in Cleanup.
    EXPECT_EQ(Customers()->GetCustomerCountInCafe(), 1);
    EXPECT_EQ(Customers()->GetCustomerCarCountInDriveThruDesk(), 1);
    Customers()->Cleanup();
    EXPECT_EQ(Customers()->GetCustomerCountInCafe(), 0);
    EXPECT_EQ(Customers()->GetCustomerCarCountInDriveThruDesk(), 0);
    EXPECT_EQ(Customers()->City(), nullptr);
}

TEST_F(SpawningTest, OpenAndFullFollowTheRecordAndTheClock) {
    EXPECT_TRUE(Customers()->IsCafeOpened());
    EXPECT_TRUE(Riders()->IsCafeOpened());
    Cafe()->GlobalData().SetCafeOpened(false, false);
    EXPECT_FALSE(Customers()->IsCafeOpened());
    // The cap decides whether another customer may be created. The open flag is a separate
    // condition and does not change this answer.
    EXPECT_TRUE(Customers()->CanSpawnCustomer());
    Cafe()->GlobalData().SetCafeOpened(true, false);
    // The whole closing hour still counts as opening hours.
    Clock()->ResetElapsedSecondsWith(21 * 3600.f + 59 * 60.f);
    EXPECT_TRUE(Customers()->IsCafeOpened());
    Clock()->ResetToStartingTime(22 * 3600.f);
    EXPECT_FALSE(Customers()->IsCafeOpened());

    const int capacity = Cafe()->GlobalData().GetMaximumCustomerInCafe();
    std::vector<RecordingNPCCustomer*> inside;
    for (int i = 0; i < capacity; ++i) {
        auto* c = eng::GameObject::Create("Inside")->AddComponent<RecordingNPCCustomer>();
        // Asked before each entry, so the cafe may not be full until the last place is taken.
        EXPECT_FALSE(Customers()->IsCafeFull());
        Customers()->NotifyCustomerEnterCafe(c);
        inside.push_back(c);
    }
    EXPECT_TRUE(Customers()->IsCafeFull());
    Customers()->NotifyCustomerLeaveCafe(inside[0]);
    EXPECT_FALSE(Customers()->IsCafeFull());
}

TEST_F(SpawningTest, ClosingTimeStopsSpawningButKeepsWhoIsThere) {
    world->StartGame();
    OpenDriveThru(true, true);
    Frames(3 * 60 + 5);
    const size_t walkers = Walkers().size();
    // Three seconds and a few frames bring at least two customers. The exact number does not
    // matter, only that it stays the same afterwards.
    ASSERT_GE(walkers, 2u);
    ASSERT_EQ(Cars().size(), 1u);
    // Ten metres clears the lane, so that only the clock can be what holds the next car back.
    Cars()[0]->movedDistance = 10;
    Clock()->ResetElapsedSecondsWith(21 * 3600.f);
    ASSERT_TRUE(Clock()->IsTimeCafeClosed());
    Frames(10 * 60);
    EXPECT_EQ(Walkers().size(), walkers);
    EXPECT_EQ(Cars().size(), 1u);
}

// Riders, with pending orders put straight into the cafe's delivery record.
class RiderSpawningTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        // Clearing the pairs after the base setup keeps customers away, while the city stays
        // registered for the riders.
        NoWalkers();
    }
    // Writes the record directly, without going through the cafe, so the scene roots are not
    // switched.
    void OpenDelivery() { Cafe()->GlobalData().CafeService_SetOpened(Service::Delivery, false); }
    void AddPendingOrders(int n) {
        for (int i = 0; i < n; ++i) {
            auto order = std::make_shared<VQDataTypeDeliveryOrderInfo>();
            // The IDs start at 500 and the numbers at 1. The counter lives in the fixture, so a
            // second call goes on from there and repeats none.
            order->OrderID = uint64_t(500 + pending);
            order->OrderNumber = ++pending;
            Cafe()->DeliveryItems().AddItem(order, false);
        }
    }
    // Steps frame by frame and notes the engine time whenever the number of riders differs from
    // the frame before. Two riders in the same frame would give a single entry.
    std::vector<double> SpawnTimes(double seconds) {
        std::vector<double> out;
        size_t seen = Riders()->DeliveryManCount();
        for (int f = 0; f < int(seconds * 60); ++f) {
            Frame();
            if (Riders()->DeliveryManCount() != seen) {
                seen = Riders()->DeliveryManCount();
                out.push_back(eng::Time::timeAsDouble());
            }
        }
        return out;
    }
    int pending = 0;
};

TEST_F(RiderSpawningTest, RidersComeAboutFiveSecondsApartUntilTheyMatchTheOrders) {
    OpenDelivery();
    AddPendingOrders(3);
    world->StartGame();
    const double start = eng::Time::timeAsDouble();
    // Forty seconds would be enough for about six riders, so stopping at three must be due to the
    // three orders.
    const auto times = SpawnTimes(40);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[0] - start, 5.0);
    // Five seconds of delay, up to one more until the next check, and a little slack for the
    // frames.
    EXPECT_LE(times[0] - start, 6.1);
    for (size_t i = 1; i < times.size(); ++i) {
        // The tiny allowance covers rounding in the subtraction of two times.
        EXPECT_GE(times[i] - times[i - 1], 5.0 - 1e-6);
        EXPECT_LE(times[i] - times[i - 1], 6.1);
    }
    EXPECT_EQ(Riders()->DeliveryManCount(), 3u);
    // Each rider starts at the spawn point towards the home point, priorities in turn.
    int expectedPriority = 50;
    for (RecordingNPCDeliveryMan* rider :
         world->gameObject()->GetComponentsInChildren<RecordingNPCDeliveryMan>()) {
        EXPECT_TRUE(rider->working);
        EXPECT_EQ(rider->spawn.Get(), rig.riderSpawn);
        EXPECT_EQ(rider->home.Get(), rig.riderHome);
        EXPECT_EQ(rider->avoidancePriority, expectedPriority++);
    }
    // Also proves that the loop above met exactly three riders, because it would pass unnoticed
    // with none.
    EXPECT_EQ(expectedPriority, 53);
}

TEST_F(RiderSpawningTest, NoOrderNoRiderAndANewOrderGetsOneWithinAnIntervalAndACheck) {
    OpenDelivery();
    world->StartGame();
    // Twenty seconds without an order must bring no rider, and the waiting must not save up riders
    // for the order that follows.
    EXPECT_TRUE(SpawnTimes(20).empty());
    AddPendingOrders(1);
    const double placed = eng::Time::timeAsDouble();
    const auto times = SpawnTimes(10);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_LE(times[0] - placed, 5.0 + 1.0 + 0.05);
}

TEST_F(RiderSpawningTest, NothingComesWithoutTheServiceWhenClosedOrAtClosingTime) {
    // The orders are there from the start, so a missing order cannot be the reason why no rider
    // comes.
    AddPendingOrders(2);
    struct Case {
        const char* name;
        bool service;
        bool open;
        float clock;
    };
    // The service, once opened, stays opened: the case without it comes first.
    for (const Case c : {Case{"no service", false, true, 9 * 3600.f}, Case{"closed", true, false, 9 * 3600.f},
                         Case{"closing time", true, true, 21 * 3600.f}}) {
        if (c.service) OpenDelivery();
        Cafe()->GlobalData().SetCafeOpened(c.open, false);
        Clock()->ResetToStartingTime(c.clock);
        Clock()->ResetElapsedSecondsWith(c.clock);
        world->StartGame();
        // Fifteen seconds would be enough for at least two riders if the condition under test did
        // not hold them back.
        EXPECT_TRUE(SpawnTimes(15).empty()) << c.name;
        // The game is stopped without a clean-up, so the city stays registered for the next case.
        world->StopGame();
    }
}

}  // namespace
}  // namespace cafe::test
