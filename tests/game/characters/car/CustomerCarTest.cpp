/*
 * Sends a pooled customer car down a straight lane past a drive-through window and checks each
 * status it reaches on the way to the end. SetUp registers the car's template with the pool and
 * builds window and lane; Car() then pops a car and starts it. Tests advance simulated time in
 * 0.05 s frames, alter the world between frames (who serves, who waits, what blocks the lane,
 * whether the cafe closes) and compare the car's view with the window's. Cars go back to the pool
 * when they leave, so tests that follow one to the end hold it through a Ref.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "characters/CustomerRig.h"
#include "content/characters/car/CarDesigner.h"
#include "content/characters/customer/CustomerDesigner.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/camera/SplinePath.h"
#include "engine/core/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/car/VQPfNPCCustomerCar.h"
#include "game/characters/car/VQPfNPCCustomerCarDriver.h"
#include "game/core/helpers/TagName.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/world/desks/VQPfDriveThruDesk.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "world/DeskRig.h"

// Writes underscore members directly, so a test can switch closing on and off between two frames
// without running the clock, and can give each desk its own type.
template <>
struct eng::Designer<struct CustomerCarTestTag> {
    static void SetClosing(cafe::VQGameManagerDayAndNight& c, bool closing) {
        c._isCafeClosingTime = closing;
    }
    static void SetDeskType(cafe::VQPfInteractableObjectBase& o, cafe::VQInteractableType::VQType type) {
        o._interactableType = type;
    }
};

namespace cafe {
namespace {

using S = VQPfNPCCustomerCar::_VQCarStatus;
using R = VQInteractableType::VQRecipeType;
using CarD = eng::Designer<CarContentTag>;
using CustomerD = eng::Designer<CustomerContentTag>;
using D = eng::Designer<CustomerCarTestTag>;

// A car as its template builds it, without the looks: driver with token and animator bridge,
// one wheel, a front checker at the bumper, a food point and a "TagVehicle" body.
eng::GameObject* BuildTestCar(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("VQPfNPCCustomerCar1", parent);
    // Inactive until every part is set: components wake on activation, and a car that woke earlier
    // would look for its driver, hands and anim before they were assigned.
    go->SetActive(false);
    go->SetTag(TagName::TagVehicle);
    auto* collider = go->AddComponent<eng::BoxCollider>();
    // Centre 0.75 with height 1.5 puts the underside at y = 0, and length 4 puts the front at z =
    // 2. The front checker at z = 2.2 therefore starts 0.2 m outside the car's own box.
    collider->SetCenter({0, 0.75f, 0});
    collider->SetSize({1.8f, 1.5f, 4.f});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* driverGo = eng::GameObject::Create("Driver", go->transform());
    auto* hand = test::RigPoint("Hand", driverGo->transform(), {-0.9f, 1.f, 0});
    auto* tokenGo = eng::GameObject::Create("Token", hand);
    tokenGo->AddComponent<eng::BoxCollider>();
    auto* token = tokenGo->AddComponent<VQPfPaymentMethod>();
    eng::Designer<CustomerRigTag>::SetToken(*token, test::RigPoint("Card", tokenGo->transform()),
                                                  test::RigPoint("Cash", tokenGo->transform()));
    driverGo->AddComponent<eng::Animator>()->AddParameter("AnimValue",
                                                          eng::AnimatorControllerParameterType::Int);
    auto* driverAnim = driverGo->AddComponent<VQAnimCustomerCarDriver>();
    auto* driver = driverGo->AddComponent<VQPfNPCCustomerCarDriver>();
    CarD::SetDriver(*driver, driverGo->transform(), driverAnim, true, token);
    auto* wheelGo = eng::GameObject::Create("Wheel", go->transform());
    auto clip = std::make_shared<eng::AnimationClip>();
    // A full turn in 2 s, 180 degrees per second; 0 and 360 are the same angle, so the loop has no
    // visible jump.
    clip->SetCurve(eng::AnimatedProperty::EulerX, eng::AnimationCurve::Linear(0, 0, 2, 360));
    clip->loop = true;
    wheelGo->AddComponent<eng::ClipPlayer>()->SetClip(clip);
    auto* wheel = wheelGo->AddComponent<ObstacleRotationByOffset>();
    auto* checker = test::RigPoint("FrontChecker", go->transform(), {0, 0.6f, 2.2f});
    auto* food = test::RigPoint("ParentForFood", go->transform(), {0.4f, 1.f, 0});
    auto* hands = go->AddComponent<VQPfNPCHandManager>();
    hands->SetHands({food}, hand);
    auto* anim = go->AddComponent<VQAnimCustomer>();
    auto* car = go->AddComponent<VQPfNPCCustomerCar>();
    CustomerD::CustomerParts parts;
    parts.pivot = go->transform();
    parts.rootTray = test::RigPoint("RootTray", go->transform(), {-1.2f, 1.f, 0});
    parts.anim = anim;
    // The token given to the driver above is the customer's payment method too: one object in the
    // driver's hand serves both.
    parts.paymentMethod = token;
    parts.rootEatingFood = food;
    parts.rootEatingDrink = food;
    CustomerD::SetCustomer(*car, DescriptorElement::VQCustomerType::CustomerCar1, true, parts,
                           VQObjectPoolItemType::VQPfNPCCustomerCar1);
    CustomerD::SetInventory(*car, hands);
    CarD::SetCar(*car, driver, {wheel}, {checker}, food);
    // Activation comes last, once driver, customer parts, inventory, wheel and checker are all
    // assigned.
    go->SetActive(true);
    return go;
}

// A straight 40 m lane past a drive-through desk registered with the stock, and cars from the
// pool that stop 10 m along it.
class CustomerCarTest : public test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        test::RegisterTestTray(4);
        test::RegisterTestBubble();
        // The pool finds the builder by this path, so it has to be the path of the same item type
        // that Car() pops and that BuildTestCar passes to SetCustomer.
        eng::Templates::Register(ObjectPoolItemTypes::PathOf(VQObjectPoolItemType::VQPfNPCCustomerCar1),
                                 BuildTestCar);
        desk = test::BuildTestDesk();
        D::SetDeskType(*desk.desk, VQInteractableType::VQType::CashierDesk_FrontDesk3);
        auto* windowGo = eng::GameObject::Create("DriveThru");
        windowGo->SetActive(false);
        // Level with the 10 m stop and 3 m to the side, so the window's own collider stays out of
        // the lane.
        windowGo->transform()->SetPosition({-3, 0, 10});
        windowGo->AddComponent<eng::BoxCollider>();
        windowGo->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        auto* trayPoint = test::RigPoint("_posTray", windowGo->transform(), {0, 1, 0});
        window = windowGo->AddComponent<VQPfDriveThruDesk>();
        eng::Designer<DeskRigTag>::SetDesk(*window, trayPoint, trayPoint, trayPoint, desk.pos.pos,
                                                 nullptr);
        D::SetDeskType(*window, VQInteractableType::VQType::CashierDesk_DriveThru1);
        windowGo->SetActive(true);
        Registry()->CashierDesk_Register(window);
        lane = eng::GameObject::Create("Lane")->AddComponent<eng::SplinePath>();
        // The points lie on the z axis from 0 to 40, so a distance along the lane is also a world
        // z. The blocker test relies on this to place its obstacle.
        lane->SetPoints({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
        Clock()->ResetToStartingTime(10 * 3600.f);
    }
    // Puts a new car at the start of the lane, already moving when it is returned. The path is set
    // before StartMoving, which gets no start or exit point because the lane supplies both.
    // Shopping lists are left unset; a test that wants an order must add one before the car
    // reaches the desk.
    VQPfNPCCustomerCar* Car() {
        auto* car =
            Pool()->PopupObject<VQPfNPCCustomerCar>(VQObjectPoolItemType::VQPfNPCCustomerCar1, nullptr);
        car->SetID(Cafe()->ID().GetNextCustomerID());
        car->SetPosition(lane->startPoint());
        car->SetLookAt(lane->startPoint() + lane->startDirection());
        car->SetDrivingPath(lane, 10.f);
        car->StartMoving(nullptr, nullptr);
        return car;
    }
    // Frames of 0.05 s until `done`, at most `limit` seconds; the seconds it took.
    static float RunUntil(const std::function<bool()>& done, float limit = 30.f) {
        // The condition is tested before each frame, so one that already holds returns 0 without
        // advancing time. Reaching the limit is not reported as a failure, so callers have to
        // check the status themselves afterwards.
        float t = 0;
        while (!done() && t < limit) {
            Frame(0.05);
            t += 0.05f;
        }
        return t;
    }
    // The empty reference is tested first, so IsObjectPooled is not called through it; a car that
    // no longer exists counts as gone just like a pooled one.
    static bool Pooled(const eng::Ref<VQPfNPCCustomerCar>& car) { return !car || car->IsObjectPooled(); }

    test::DeskRig desk;
    VQPfDriveThruDesk* window = nullptr;
    eng::SplinePath* lane = nullptr;
};

TEST_F(CustomerCarTest, WithNothingToBuyItStopsAtTheDeskWaitsTwoSecondsAndDrivesToTheEnd) {
    VQPfNPCCustomerCar* car = Car();
    // No frame has run yet, and still the distance is 0.1 m less than the lane's 40 m.
    EXPECT_NEAR(car->DistanceToEnd(), 39.9f, 1e-4f);
    RunUntil([&] { return car->CarStatus() != S::MoveToCashierDesk; });
    EXPECT_GE(car->CurrentMovedDistance(), 10.f);
    // Movement comes in frame steps, so the car may pass the mark a little. Overshooting by 0.3 m
    // within one 0.05 s frame would take 6 m/s.
    EXPECT_LT(car->CurrentMovedDistance(), 10.3f) << "it stops at the desk distance";
    Frame(0.05);
    ASSERT_EQ(car->CarStatus(), S::ShowAngryBeforeMoveOut);
    const float angry = RunUntil([&] { return car->CarStatus() != S::ShowAngryBeforeMoveOut; });
    // The tolerance is two frames of 0.05 s plus rounding, since the change of status can only be
    // seen at frame boundaries.
    EXPECT_NEAR(angry, 2.f, 0.11f);
    EXPECT_EQ(car->CarStatus(), S::MoveOut);
    EXPECT_EQ(window->PendingCustomer(), nullptr) << "it never registered";
    eng::Ref<VQPfNPCCustomerCar> ref(car);
    float lastDistance = 0;
    RunUntil([&] {
        // Read only while the car is out of the pool, so the value kept is the one from the last
        // frame before it vanished, not one from a car already put away.
        if (ref && !ref->IsObjectPooled()) lastDistance = ref->CurrentMovedDistance();
        return Pooled(ref);
    });
    EXPECT_TRUE(Pooled(ref));
    EXPECT_GE(lastDistance, 39.f);
}

TEST_F(CustomerCarTest, ItWaitsBehindARegisteredCarAndOrdersTheFrameAfterItLeaves) {
    test::CustomerRig other = test::BuildTestCustomer();
    ASSERT_TRUE(window->PendingOrder_RegisterCustomer(other.customer));
    VQPfNPCCustomerCar* car = Car();
    car->SetPurchaseFrontRecipes({R::CoffeeEspresso});
    RunUntil([&] { return car->CarStatus() == S::WaitUntilOccupyCashierDesk; });
    Frames(20, 0.05);
    EXPECT_EQ(car->CarStatus(), S::WaitUntilOccupyCashierDesk);
    window->PendingOrder_UnregisterCustomer(other.customer);
    Frame(0.05);
    EXPECT_EQ(car->CarStatus(), S::MakeOrder);
    // The cast gives both sides the same pointer type and converts the car's address to that of
    // its interface base.
    EXPECT_EQ(window->PendingCustomer(), static_cast<IVQPfNPCCustomer*>(car));
    EXPECT_EQ(car->CurrentCashierDesk(), window);
    EXPECT_EQ(world->Customer()->GetCustomerCarCountInDriveThruDesk(), 1);
}

TEST_F(CustomerCarTest, ItOrdersDrinksOneByOnePaysAndLeavesHalfASecondLater) {
    VQPfNPCCustomerCar* car = Car();
    // The same drink twice on purpose: only the index tells the two apart, so completing entry 0
    // must not complete entry 1.
    car->SetPurchaseFrontRecipes({R::CoffeeEspresso, R::CoffeeEspresso});
    RunUntil([&] { return car->CarStatus() == S::MakeOrder; });
    Frames(5, 0.05);
    EXPECT_EQ(car->CarStatus(), S::MakeOrder) << "nobody serves the window yet";
    auto* playerGo = eng::GameObject::Create("Player");
    auto* recording = playerGo->AddComponent<test::RecordingCharacterPlayer>();
    window->Occupy(recording);
    Frame(0.05);
    EXPECT_EQ(car->CarStatus(), S::WaitOrderComplete);
    EXPECT_EQ(window->PendingOrder(), R::CoffeeEspresso);
    EXPECT_EQ(car->CurrentFrontRecipe(), 0);
    // The test stands in for the staff here, marking the drink done by its index in the list;
    // nothing is brewed or handed over.
    car->FrontRecipe_SetComplete(0);
    Frames(2, 0.05);
    EXPECT_EQ(car->CurrentFrontRecipe(), 1) << "the second drink is ordered after the first";
    EXPECT_EQ(car->CarStatus(), S::WaitOrderComplete);
    car->FrontRecipe_SetComplete(1);
    Frames(2, 0.05);
    EXPECT_EQ(car->CarStatus(), S::WaitPaymentComplete);
    car->SetDidPaymentComplete(true);
    // This frame takes the car from WaitPaymentComplete into the waiting status. Without it the
    // condition below would hold at once and the measured wait would be 0.
    Frame(0.05);
    const float wait = RunUntil([&] { return car->CarStatus() != S::WaitBeforeLeaveCashierDesk; });
    EXPECT_NEAR(wait, 0.5f, 0.11f);
    EXPECT_EQ(car->CarStatus(), S::MoveOut);
    EXPECT_EQ(window->PendingCustomer(), nullptr) << "the window is free";
    EXPECT_EQ(window->PeekCustomerTray(), nullptr) << "its tray went back to the pool";
    EXPECT_EQ(world->Customer()->GetCustomerCarCountInDriveThruDesk(), 0);
    eng::Ref<VQPfNPCCustomerCar> ref(car);
    RunUntil([&] { return Pooled(ref); });
    EXPECT_TRUE(Pooled(ref));
}

TEST_F(CustomerCarTest, AVehicleAheadStopsItAtOnceAndItPicksUpSpeedAgain) {
    VQPfNPCCustomerCar* car = Car();
    // Ten frames are 0.5 s; at 5 m/s per second the car reaches about 2.5 m/s, enough to show that
    // the later stop is a real one.
    Frames(10, 0.05);
    ASSERT_GT(car->CurrentCarSpeed(), 2.f);
    // Another car's body 1.9 m ahead of the front checker.
    auto* blocker = eng::GameObject::Create("Blocker");
    blocker->SetTag(TagName::TagVehicle);
    // Car position, plus 2.2 to the checker, plus the 1.9 gap, plus 0.5 for half the depth of the
    // 1 m cube, so the near face is what lies 1.9 m ahead.
    blocker->transform()->SetPosition({0, 0.6f, car->CurrentMovedDistance() + 2.2f + 1.9f + 0.5f});
    blocker->AddComponent<eng::BoxCollider>()->SetSize({1, 1, 1});
    blocker->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    // Hands the new collider's position to physics before the car looks ahead in the next frame.
    eng::Physics::SyncTransforms();
    Frame(0.05);
    EXPECT_EQ(car->CurrentCarSpeed(), 0.f);
    const float stopped = car->CurrentMovedDistance();
    Frames(5, 0.05);
    EXPECT_EQ(car->CurrentMovedDistance(), stopped);
    eng::Object::Destroy(blocker);
    // Together with the four frames below this makes 0.25 s, hence 1.25 m/s. One frame adds 0.25
    // m/s, far more than the tolerance, so the car has to accelerate in all five.
    Frame(0.05);
    Frames(4, 0.05);
    EXPECT_NEAR(car->CurrentCarSpeed(), 5.f * 0.25f, 0.06f) << "5 m/s per second from standstill";
}

TEST_F(CustomerCarTest, AtClosingItDrivesOutFromAnyStatus) {
    struct Case {
        const char* name;
        S reached;
    };
    // One case has no order yet, the other has one open at the window. A car is in
    // MoveToCashierDesk from the start, so the first case closes the cafe before any frame has
    // run.
    for (const Case c : {Case{"driving", S::MoveToCashierDesk}, Case{"ordering", S::WaitOrderComplete}}) {
        SCOPED_TRACE(c.name);
        VQPfNPCCustomerCar* car = Car();
        car->SetPurchaseFrontRecipes({R::CoffeeEspresso});
        auto* playerGo = eng::GameObject::Create("Player");
        window->Occupy(playerGo->AddComponent<test::RecordingCharacterPlayer>());
        RunUntil([&] { return car->CarStatus() == c.reached; });
        D::SetClosing(*Clock(), true);
        Frame(0.05);
        EXPECT_EQ(car->CarStatus(), S::MoveOut);
        EXPECT_EQ(car->CurrentCashierDesk(), nullptr);
        EXPECT_FALSE(window->PendingOrder_IsOrderExist()) << "the window's order state is cleared";
        eng::Ref<VQPfNPCCustomerCar> ref(car);
        RunUntil([&] { return Pooled(ref); });
        EXPECT_TRUE(Pooled(ref));
        // Both cases share one fixture, so closing time, the server and any customer still
        // registered are undone here. Otherwise the second car would drive out at once or find the
        // window taken.
        D::SetClosing(*Clock(), false);
        window->Unoccupy();
        window->ClearCustomer();
        if (IVQPfNPCCustomer* pending = window->PendingCustomer())
            window->PendingOrder_UnregisterCustomer(pending);
    }
}

TEST_F(CustomerCarTest, TheGoodsItTakesAreBookedAsWhatItGot) {
    VQPfPlateContainer* pastry = Registry()->CreateOrAddPlateContainerAt(
        test::PastryCaseInfo(2101, {{0, {6001, 6002}}}), {3, 0, 10}, eng::Math::Identity(), false);
    ASSERT_NE(pastry, nullptr);
    VQPfNPCCustomerCar* car = Car();
    car->SetPurchaseRecipes(
        std::make_shared<VQPfNPCCustomer::RecipeList>(VQPfNPCCustomer::RecipeList{R::CakeChocolate}));
    RunUntil([&] { return car->CarStatus() == S::MakeOrder; });
    // RunUntil may have ended on its time limit, so the status is checked before the results that
    // depend on it.
    ASSERT_EQ(car->CarStatus(), S::MakeOrder);
    EXPECT_EQ(car->GetAllPurchasedRecipes(), VQPfNPCCustomer::RecipeList{R::CakeChocolate});
    // An index one past the only entry, 0, meaning that the list has been worked through.
    EXPECT_EQ(car->CurrentRecipe(), 1);
    // The plate was filled with two items and the car took one.
    EXPECT_EQ(pastry->GetPlateOf(0)->GetContainingStockCount(), 1);
    const auto* held = Cafe()->StockInCustomer().GetPendingStocksOf(car->ID());
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(window->PendingOrder_IsTrayHasStocks()) << "the cake is on the window's tray";
}

}  // namespace
}  // namespace cafe
