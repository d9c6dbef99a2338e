// Walk-in customers from the real spawner in the shipped city: real navigation over the city's
// baked mesh, real physics, the shipped customer templates and graph, and a scripted server at
// the front desk. The stock and the tables are the fixture's own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "characters/CustomerRig.h"
#include "content/core/CoreContent.h"
#include "content/scenes/PlayerCityDirector.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMesh.h"
#include "game/core/helpers/RandomGenerator.h"
#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/types/VQDataTypeInteractableInfo.h"
#include "game/world/city/VQPfCafe.h"
#include "game/world/city/VQPfCity.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "game/world/shelves/VQPfPlateBase.h"
#include "game/world/shelves/VQPfPlateContainer.h"
#include "world/WorldFixture.h"

// Reaches the spawner's timing fields for this test. Equal ends of the interval range take the
// chance out of the spawn spacing.
template <>
struct eng::Designer<struct CustomerCityVisitsTag> {
    static void Tune(cafe::VQGameManagerCustomer& c, float delay, float interval) {
        c._customerInitialSpawningDelay = delay;
        c._customerSpawningIntervalRange = {interval, interval};
    }
};

namespace cafe {
namespace {

using R = VQInteractableType::VQRecipeType;
using T = VQInteractableType::VQType;
using D = eng::Designer<CustomerCityVisitsTag>;

constexpr uint64_t kBeanShelfID = 1;
constexpr uint64_t kPastryCaseID = 2;
constexpr int kCakesPerPlate = 6;
// Each sale costs the same whatever was bought, so the money check at the end is a plain count:
// three payments must bring in 30.
constexpr float kTotal = 10.f;
constexpr float kFrame = 1.f / 60.f;

// One customer's walk from its spawn to the pool.
struct Visit {
    // Taken when the walker is first seen and kept for comparison once it is back in the pool.
    eng::Transform* exit = nullptr;
    // Updated only while the walker is out of the pool, so it ends as the place where the walker
    // was last seen.
    eng::Vector3 last{0};
    float spawnedAt = 0;
    // Negative means still out; Step and Out both rely on that, since game time starts at zero.
    float pooledAt = -1;
    bool entered = false;
    bool paid = false;
};

class CustomerCityVisitsTest : public test::WorldTest {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override { assets = test::ObjectsTables(); }

    void SetUp() override {
        WorldTest::SetUp();
        // Has to come before the city is instantiated, because the template is looked up by its
        // path.
        content::RegisterCoreContent();
        // The shared generator reseeds itself from the clock when first used; seed after that.
        RandomGenerator::Instance();
        eng::Random::InitState(11);
        cityRoot = eng::Templates::Instantiate(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfCity1));
        city = cityRoot ? cityRoot->GetComponent<VQPfCity>() : nullptr;
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->Cafe(), nullptr);
        ASSERT_NE(city->navMeshData(), nullptr);
        // Navigation data is global to the process, so it is cleared first and the walkers can
        // find paths on this city's mesh alone.
        eng::NavMesh::RemoveAllNavMeshData();
        eng::NavMesh::AddNavMeshData(std::const_pointer_cast<eng::NavMeshData>(city->navMeshData()));
        front = city->Cafe()->FrontDesk();
        ASSERT_NE(front, nullptr);
        // Furniture and stock go in before the city is registered with the customer manager and
        // before the cafe opens, so the first visitor already finds something to buy.
        RegisterTheDefaults();
        world->Customer()->RegisterCity(city);
        Cafe()->GlobalData().SetCafeOpened(true, false);
        Clock()->ResetToStartingTime(9 * 3600.f);
        // The first customer is due after half a second and the next ones 2.5 seconds apart, which
        // has to be set before StartGame.
        D::Tune(*world->Customer(), 0.5f, 2.5f);
        // Read after the whole setup, so that the final comparison covers the sales alone.
        startMoney = services->Archive()->Items().Money();
    }
    void TearDown() override {
        eng::NavMesh::RemoveAllNavMeshData();
        WorldTest::TearDown();
    }

    // The cafe's own furniture registered as at load, then cakes in the pastry case and beans on
    // the shelf.
    void RegisterTheDefaults() {
        // The furniture must be registered first, since the plates below are found by the
        // furniture's ID.
        content::PlayerCityDirector::RegisterDefaultFurniture(*city);
        // Two plates of six make the twelve cakes that the test starts from.
        ASSERT_TRUE(
            content::PlayerCityDirector::FillPlates(kPastryCaseID, T::FoodCake_Chocolate, 2, kCakesPerPlate));
        ASSERT_TRUE(
            content::PlayerCityDirector::FillPlates(kBeanShelfID, T::FoodIngredient_CoffeeBean, 1, 8));
    }
    // Counts what stands on the live plates, while CakesInRecord counts what the archive says. The
    // test compares the two, so neither may be derived from the other.
    int CakesOnPlates() const {
        auto* container =
            world->Stock()->GetInteractableOf(kPastryCaseID)->GetComponent<VQPfPlateContainer>();
        int n = 0;
        for (int i = 0; i < container->GetPlateCount(); ++i)
            n += container->GetPlateOf(i)->GetContainingStockCount();
        return n;
    }
    int CakesInRecord() const {
        const VQDataTypeInteractableInfo* saved = Cafe()->StockEtc().StockOf(kPastryCaseID);
        int n = 0;
        for (const auto& [index, plate] : saved->PlateData())
            n += saved->GetPlateStockItemCount(index);
        return n;
    }

    // One frame: the server steps, payments are booked the way the checkout books them, and
    // every walker's visit is brought up to date.
    void Step(test::ScriptedServer& server, float now) {
        // The server goes first, so a payment it completes is booked in the same step.
        server.Step(kTotal);
        for (IVQPfNPCCustomer* c : world->Customer()->AllCustomers()) {
            auto* customer = dynamic_cast<VQPfNPCCustomer*>(c);
            // A pooled customer is skipped so that its position and ID cannot overwrite the visit
            // that has just ended.
            if (!customer || customer->IsObjectPooled()) continue;
            const uint64_t id = customer->ID();
            // Inserts an empty visit only when the ID is new; for a known customer it returns the
            // existing one with fresh false.
            auto [it, fresh] = visits.try_emplace(id);
            Visit& v = it->second;
            if (fresh) {
                v.spawnedAt = now;
                v.exit = customer->ExitPoint();
                walkers[id] = customer;
            }
            v.last = customer->transform()->position();
            // The status is sampled once a step and the flag never goes back, so a later status
            // does not undo the entry.
            if (customer->CurrentStatus() == VQCustomerStatus::PurchaseStock) v.entered = true;
            // The customer may report a completed payment for many frames; the paid flag makes
            // sure the money is added and the held stock released once.
            if (customer->DidPaymentComplete() && !v.paid) {
                v.paid = true;
                ArchiveItems& items = services->Archive()->Items();
                items.SetMoney(items.Money() + kTotal);
                Cafe()->StockInCustomer().RemoveStockOfCustomer(id, true);
            }
        }
        for (auto& [id, v] : visits) {
            VQPfNPCCustomer* customer = walkers[id].Get();
            // A visit ends when the walker is gone, is back in the pool, or already carries
            // another ID because the same object was reused. Without the ID check a quick reuse
            // would leave the old visit open for ever. The test on pooledAt keeps the first time
            // found.
            if (v.pooledAt < 0 && (!customer || customer->IsObjectPooled() || customer->ID() != id))
                v.pooledAt = now;
        }
    }
    // Takes a plain function pointer, so both the static predicates and a lambda without captures
    // can be passed.
    int Count(bool (*what)(const Visit&)) const {
        int n = 0;
        for (const auto& [id, v] : visits)
            n += what(v) ? 1 : 0;
        return n;
    }
    // Passers-by who never went in do not count here, but they do count in Out, which the walk
    // home waits for.
    static bool Done(const Visit& v) { return v.entered && v.pooledAt >= 0; }
    static bool Out(const Visit& v) { return v.pooledAt >= 0; }

    eng::GameObject* cityRoot = nullptr;
    VQPfCity* city = nullptr;
    VQPfFrontDesk* front = nullptr;
    float startMoney = 0;
    std::map<uint64_t, Visit> visits;
    std::map<uint64_t, eng::Ref<VQPfNPCCustomer>> walkers;
};

TEST_F(CustomerCityVisitsTest, TenVisitorsBuyQueuePayAndLeaveByTheirExits) {
    ASSERT_EQ(CakesOnPlates(), 2 * kCakesPerPlate);
    ASSERT_TRUE(world->Stock()->HasRecipeToPurchase());
    // Started after the stock has been checked, so a missing recipe fails here at once and not as
    // a long wait for visitors.
    world->StartGame();
    test::ScriptedServer server(front);
    float now = 0;
    // A walker is given this long from its spawn to its return to the pool.
    constexpr float kVisitBound = 240.f;
    // Bounded by game time: 900 seconds at 60 frames a second is at most about 54000 frames, so a
    // blocked queue ends in a failure and not in a hang.
    for (; now < 900.f && Count(&Done) < 10; now += kFrame) {
        Step(server, now);
        Frame();
    }
    ASSERT_GE(Count(&Done), 10) << "visits so far: " << Count(&Done) << " of " << visits.size() << " walkers";
    // Nobody new comes; everyone still out walks home.
    world->Customer()->PauseSpawn();
    const float stopped = now;
    // The bound counts from the moment spawning paused. Step still runs here, because customers in
    // the queue have to be served before they can go home.
    for (; now < stopped + kVisitBound && Count(&Out) < int(visits.size()); now += kFrame) {
        Step(server, now);
        Frame();
    }
    for (const auto& [id, v] : visits) {
        // Fatal, because the checks below need a finished visit. The message gives the last
        // position and the state of the behaviour tree, which tell where the walker got stuck.
        ASSERT_GE(v.pooledAt, 0.f) << "customer " << id << " is stuck at " << v.last.x << ", " << v.last.z
                                   << "; " << walkers[id]->BehaviorTree()->DebugText();
        EXPECT_LT(v.pooledAt - v.spawnedAt, kVisitBound) << "customer " << id;
        ASSERT_NE(v.exit, nullptr);
        const eng::Vector3 exit = v.exit->position();
        // Measured on the ground plane, so a difference in height between walker and exit point
        // does not matter.
        EXPECT_LT(glm::length(eng::Vector2{v.last.x - exit.x, v.last.z - exit.z}), 0.6f)
            << "customer " << id << " left from " << v.last.x << ", " << v.last.z;
        if (v.entered) {
            EXPECT_TRUE(v.paid) << "customer " << id << " came in and left without paying";
        }
    }
    const int paid = Count([](const Visit& v) { return v.paid; });
    // Two independent counts of the same sales: the server's own and the customers seen with a
    // completed payment.
    EXPECT_EQ(server.payments, paid);
    int cakes = 0;
    // Each entry lists the recipes of one payment, so a customer who bought two cakes adds two.
    for (const auto& bought : server.paidFor)
        for (R r : bought)
            cakes += r == R::CakeChocolate ? 1 : 0;
    EXPECT_GT(cakes, 0);
    EXPECT_FALSE(server.drinks.empty()) << "the coffee machine at the desk lets them order espresso";

    // The books: every sale paid in, nothing left held, and the plates' record matches the plates.
    EXPECT_FLOAT_EQ(services->Archive()->Items().Money(), startMoney + kTotal * float(paid));
    EXPECT_TRUE(Cafe()->StockInCustomer().GetAllPendingStocks().Empty());
    // If five cakes were paid for, seven must be left on the plates. A cake taken but not paid
    // for, or paid for but not taken, breaks the equality.
    EXPECT_EQ(CakesOnPlates(), 2 * kCakesPerPlate - cakes);
    EXPECT_EQ(CakesInRecord(), CakesOnPlates());
    EXPECT_EQ(world->Customer()->GetCustomerCountInCafe(), 0);
    EXPECT_EQ(front->PendingCustomer(), nullptr);
}

}  // namespace
}  // namespace cafe
