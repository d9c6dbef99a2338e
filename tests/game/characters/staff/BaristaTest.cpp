/*
 * Runs a barista on fake navigation through its working day: taking its desk, making drinks,
 * charging a customer, and giving the desk up to the player, at closing time or when its hire
 * ends. Tests set the staff record, the desk and the customer, then step frames and watch the
 * barista's status and move status until the wanted state comes up. The record in the archive and
 * the status on the character are separate and have to be set to match. A second fixture adds a
 * coffee machine, recipes and prices, and records how long the barista stays in each state, which
 * makes order and timing testable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "characters/CustomerRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WorldText.h"
#include "game/characters/anim/VQAnimStaff.h"
#include "game/characters/npc/VQPfNPCHandManager.h"
#include "game/characters/staff/VQPfNPCStaffBarista.h"
#include "game/characters/staff/VQPfStaffRemainedTime.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "world/CoffeeMachineRig.h"
#include "world/DeskRig.h"

template <>
struct eng::Designer<struct BaristaTestTag> {
    // The type must be the one the tests hire and assign in the staff record, since the desk
    // assignment is stored per staff type.
    static void Wire(cafe::VQPfNPCStaffBase& s, cafe::VQPfStaffRemainedTime* label) {
        s._staffType = cafe::DescriptorElement::VQStaffType::Barista1;
        s._uiRemainedTime = label;
    }
    static void SetPoints(cafe::VQPfStaffOccupyFacilityBase& f, eng::Transform* working,
                          eng::Transform* ready) {
        f._posStaffWorking = working;
        f._posStaffReady = ready;
        f._validatePosStaffAtGround = false;
    }
    // Flips the closing flag by hand, so a test can close the cafe at any point of an order
    // without running the clock to the evening.
    static void SetClosing(cafe::VQGameManagerDayAndNight& c, bool closing) {
        c._isCafeClosingTime = closing;
    }
};

namespace cafe {
namespace {

using D = eng::Designer<BaristaTestTag>;
using S = VQPfNPCStaffBarista::_VQBaristaStatus;
using H = IVQPfNPCStaffBase::VQHiringStatus;
using ST = DescriptorElement::VQStaffType;

// A barista on fake navigation at a front desk with ready and working points; the desk is the
// one the staff record assigns it.
class BaristaTest : public test::ObjectsTest {
protected:
    // The order matters. Replacement tables go in before the desk and barista are built, and
    // navigation is switched on before the agent exists. The desk is registered and assigned in
    // the staff record before any test lets the barista start work and look for it.
    void SetUp() override {
        ObjectsTest::SetUp();
        if (auto own = OwnTables()) {
            // The base fixture has already built its tables, so that object is destroyed first and
            // the two sets do not exist side by side.
            eng::Object::Destroy(tables->gameObject());
            tables = test::BuildTestStaticData(std::move(*own));
        }
        eng::FakeNavigation::Enable();
        test::RegisterTestTray(4);
        rig = test::BuildTestDesk();
        rig.desk->transform()->SetPosition({0, 0, 0});
        working = test::RigPoint("Working", nullptr, {0, 0, 1});
        ready = test::RigPoint("Ready", nullptr, {2, 0, 1});
        home = test::RigPoint("Home", nullptr, {6, 0, 4});
        D::SetPoints(*rig.desk, working, ready);
        Registry()->CashierDesk_Register(rig.desk);
        Cafe()->Staff().HireStaffPermanantly(ST::Barista1, false);
        // The assignment names the desk by its interactable type and not by pointer, so the same
        // type is what links the record, the registered desk and, in the drinks fixture, the
        // machine and tip box.
        Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, rig.desk->InteractableType(), false);
        barista = BuildBarista();
    }
    void TearDown() override {
        eng::FakeNavigation::Disable();
        ObjectsTest::TearDown();
    }
    // Tables of a fixture's own, in place of the objects tests' ones.
    virtual std::optional<VQStaticDataAssets> OwnTables() const { return std::nullopt; }
    VQPfNPCStaffBarista* BuildBarista() {
        auto* go = eng::GameObject::Create("Barista");
        // The object stays inactive while its components are added and wired, and is activated
        // once the staff type and label are set. Activating it earlier would let the components
        // wake up half configured.
        go->SetActive(false);
        go->transform()->SetPosition(home->position());
        go->AddComponent<VQPfNPCHandManager>();
        go->AddComponent<eng::Animator>();
        go->AddComponent<VQAnimStaff>();
        auto* agent = go->AddComponent<eng::NavMeshAgent>();
        // The agent may stop up to 0.1 short of its goal, which is why the position checks in the
        // tests accept 0.15 and not an exact match.
        agent->SetStoppingDistance(0.1f);
        // At this speed the straight way from home to the working point, about 6.7 units, takes a
        // little over two seconds, well within RunUntil's default limit.
        agent->SetSpeed(3.f);
        go->AddComponent<eng::BoxCollider>();
        auto* labelGo = eng::GameObject::Create("Label", go->transform());
        auto* label = labelGo->AddComponent<VQPfStaffRemainedTime>();
        label->SetTextRemainedTime(labelGo->AddComponent<eng::WorldText>());
        auto* b = go->AddComponent<VQPfNPCStaffBarista>();
        D::Wire(*b, label);
        go->SetActive(true);
        b->SetPointInfo(home, nullptr);
        b->SetActionSpeed(1.f);
        return b;
    }
    // Frames of 0.05 s until `done`, at most `limit` seconds; the seconds it took.
    float RunUntil(const std::function<bool()>& done, float limit = 30.f) {
        float t = 0;
        // The condition is tested before the first frame, so a state that already holds gives 0.
        // Reaching the limit is not reported as a failure: the function just returns, and the
        // caller has to check the state afterwards.
        while (!done() && t < limit) {
            Frame(0.05);
            t += 0.05f;
        }
        return t;
    }
    void Hire() {
        // Sets the status on the character, while SetUp has already entered the hire in the staff
        // record. StartWork comes second, so it starts with the hired status in place.
        barista->SetHiringStatus(H::HiredPermanantly);
        barista->StartWork();
    }
    test::CustomerRig Customer() {
        test::CustomerRig c = test::BuildTestCustomer();
        // The customer counts as the desk's pending one from here on. It stays so after paying,
        // and a test that wants another customer has to unregister it first.
        rig.desk->PendingOrder_RegisterCustomer(c.customer);
        return c;
    }
    // A cake taken off the shelf, as the customer's pick-up books it, and put on the tray.
    void PutCakeOnTray(VQPfNPCCustomer* customer) {
        // Both halves are needed. The purchased list is what the bill is made from, and the item
        // on the tray is what the barista waits for before charging.
        customer->AddPurchasedRecipe(VQInteractableType::VQRecipeType::CakeChocolate);
        auto* cake = test::MakeTrayItem(VQInteractableType::VQType::FoodCake_Chocolate);
        rig.desk->PendingOrder_AddPurchaseItemsOnTray({cake}, false);
    }
    void WaitAtTheDesk() {
        RunUntil([&] {
            // Both conditions are needed, because the barista can already be in the waiting state
            // while it is still walking. Timings taken before it stands still would include part
            // of the walk.
            return barista->BaristaStatus() == S::Order_WaitCustomer &&
                   barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None;
        });
    }

    test::DeskRig rig;
    eng::Transform* working = nullptr;
    eng::Transform* ready = nullptr;
    eng::Transform* home = nullptr;
    VQPfNPCStaffBarista* barista = nullptr;
};

TEST_F(BaristaTest, ItTakesItsDeskAndWaitsAtTheWorkingPoint) {
    Hire();
    EXPECT_EQ(barista->BaristaStatus(), S::Order_WaitToCashierDeskAvailable);
    RunUntil([&] {
        return barista->BaristaStatus() == S::Order_WaitCustomer &&
               barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None;
    });
    EXPECT_EQ(rig.desk->OccupiedStaff(), static_cast<IVQPfNPCStaffBase*>(barista));
    EXPECT_LT(eng::Math::Distance(barista->transform()->position(), working->position()), 0.15f);
}

// The same checkout at two speeds. Doubling the action speed halves the step timer's waits, so
// 0.75 s becomes 0.375 s and 4.0 s becomes 2.0 s. The tolerance of 0.11 s is about two frames of
// 0.05 s.
TEST_F(BaristaTest, ACustomerWithoutDrinksIsChargedAfterItsItemsAreOnTheTray) {
    struct Case {
        float speed, deliver, payment;
    };
    for (const Case c : {Case{1.f, 0.75f, 4.0f}, Case{2.f, 0.375f, 2.0f}}) {
        SCOPED_TRACE(c.speed);
        barista->SetActionSpeed(c.speed);
        Hire();
        RunUntil([&] {
            return barista->BaristaStatus() == S::Order_WaitCustomer &&
                   barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None;
        });
        test::CustomerRig customer = Customer();
        // Puts the cake on the wish list only. Nothing is on the tray or booked as purchased yet,
        // so the barista gets to the check and has to stay there.
        customer.customer->PurchaseRecipes()->push_back(VQInteractableType::VQRecipeType::CakeChocolate);
        Frames(3, 0.05);
        EXPECT_EQ(barista->BaristaStatus(), S::Order_CheckAllOrder)
            << "nothing to make: straight to the check";
        Frames(5, 0.05);
        EXPECT_EQ(barista->BaristaStatus(), S::Order_CheckAllOrder) << "waits for the tray";
        PutCakeOnTray(customer.customer);
        // Starts when the cake reaches the tray and ends on leaving both the check and the
        // delivery wait, so the frame that notices the cake is included in the measured time.
        const float deliver = RunUntil([&] {
            return barista->BaristaStatus() != S::Order_CheckAllOrder &&
                   barista->BaristaStatus() != S::Order_WaitDeliverOrder;
        });
        EXPECT_NEAR(deliver, c.deliver, 0.11f);
        EXPECT_GT(rig.desk->PendingPaymentTotalPrice(), 0.f) << "the cake is charged";
        const float before = services->Archive()->Items().Money();
        // Read while the payment is still pending, because the desk clears it on completion and
        // the money check below needs the amount.
        const float total = rig.desk->PendingPaymentTotalPrice();
        const float payment = RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
        EXPECT_NEAR(payment, c.payment, 0.11f) << "automatic pay and checkout together";
        EXPECT_TRUE(customer.customer->DidPaymentComplete());
        EXPECT_NEAR(services->Archive()->Items().Money(), before + total, 0.011f);
        EXPECT_EQ(rig.desk->PendingPaymentTotalPrice(), 0.f) << "the desk's payment is cleared";
        // Without this the paid customer would still be the pending one when the second case
        // registers its own.
        rig.desk->PendingOrder_UnregisterCustomer(customer.customer);
    }
}

TEST_F(BaristaTest, ACustomerWhoGivesUpDuringThePaymentLeavesNothingToTheNext) {
    Hire();
    WaitAtTheDesk();
    test::CustomerRig first = Customer();
    first.customer->PurchaseRecipes()->push_back(VQInteractableType::VQRecipeType::CakeChocolate);
    PutCakeOnTray(first.customer);
    RunUntil([&] { return barista->BaristaStatus() == S::Checkout_WaitPaymentComplete; });
    // RunUntil also returns at its limit, so the state is asserted here. If the payment had not
    // begun, the rest of the test would prove nothing.
    ASSERT_EQ(barista->BaristaStatus(), S::Checkout_WaitPaymentComplete);
    const float money = services->Archive()->Items().Money();

    // Its patience runs out: the give-up branch only unregisters, and the next one steps up.
    ASSERT_TRUE(rig.desk->PendingOrder_UnregisterCustomer(first.customer));
    test::CustomerRig next = Customer();
    next.customer->PurchaseRecipes()->push_back(VQInteractableType::VQRecipeType::CakeChocolate);
    // The condition is never true, so the full six seconds run. That is longer than the 4.0 s that
    // payment and checkout take at speed 1, so a timer left over from the first customer would
    // have fired by now.
    RunUntil([] { return false; }, 6.f);
    EXPECT_FALSE(next.customer->DidPaymentComplete()) << "nothing it ordered was handed over";
    EXPECT_FLOAT_EQ(services->Archive()->Items().Money(), money) << "nobody's total is booked";
    EXPECT_EQ(barista->BaristaStatus(), S::Order_CheckAllOrder) << "its checkout starts from the start";
    EXPECT_LT(eng::Math::Distance(barista->transform()->position(), working->position()), 0.15f);

    // Its own checkout then runs as any other.
    PutCakeOnTray(next.customer);
    RunUntil([&] { return next.customer->DidPaymentComplete(); });
    EXPECT_TRUE(next.customer->DidPaymentComplete());
    // The booked money is compared with what the second customer purchased, counted from the
    // amount before the first one gave up, so any share of the first bill would show.
    EXPECT_NEAR(services->Archive()->Items().Money(), money + next.customer->SellingPriceOfPurchased(), 0.011f);
}

TEST_F(BaristaTest, ItYieldsToThePlayerAndTakesTheDeskBackAfter) {
    Hire();
    RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
    barista->YieldToPlayer();
    // The test plays the player's part here by clearing the desk's staff. No one else occupies it
    // afterwards, so the barista can claim it again without a new assignment or another StartWork.
    rig.desk->UnoccupyStaff(false);
    EXPECT_EQ(barista->BaristaStatus(), S::Order_WaitToCashierDeskAvailable);
    EXPECT_EQ(barista->CurrentCashierDesk(), nullptr);
    RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
    EXPECT_EQ(rig.desk->OccupiedStaff(), static_cast<IVQPfNPCStaffBase*>(barista));
}

TEST_F(BaristaTest, AtClosingItGoesHomeMidOrderAndFreesTheDesk) {
    Hire();
    RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
    test::CustomerRig customer = Customer();
    // A few frames let the barista notice the customer, so that closing comes in the middle of an
    // order and not while it is idle.
    Frames(3, 0.05);
    D::SetClosing(*Clock(), true);
    Frame(0.05);
    EXPECT_EQ(barista->BaristaStatus(), S::GoBackToHome);
    EXPECT_FALSE(rig.desk->IsOccupiedByStaff()) << "customers must not order from an absent barista";
    EXPECT_EQ(rig.desk->PendingCustomer(), customer.customer) << "the customer stays on the desk";
    // The barista is destroyed when it gets home. The reference turns false at that moment,
    // whereas the plain pointer would be left pointing at a destroyed object.
    eng::Ref<VQPfNPCStaffBarista> ref(barista);
    RunUntil([&] { return !ref; });
    EXPECT_FALSE(ref) << "removed on arrival";
}

TEST_F(BaristaTest, AJobSeekerRunsNoStateButGoesHomeAtClosing) {
    barista->SetHiringStatus(H::JobSeeking);
    barista->StartWork();
    // Lets the first walk end before half a second more is run. The status must still be the
    // initial one then, which shows that standing at the point does not start the desk states for
    // a job seeker.
    RunUntil([&] { return barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None; });
    Frames(10, 0.05);
    EXPECT_EQ(barista->BaristaStatus(), S::Order_WaitToCashierDeskAvailable);
    EXPECT_FALSE(rig.desk->IsOccupiedByStaff());
    D::SetClosing(*Clock(), true);
    eng::Ref<VQPfNPCStaffBarista> ref(barista);
    RunUntil([&] { return !ref; });
    EXPECT_FALSE(ref);
}

TEST_F(BaristaTest, AfterAWorkstationChangeTheOldDeskIsFree) {
    Hire();
    RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
    Cafe()->Staff().Barista_RemoveWorkingCashierDesk(ST::Barista1, false);
    // Removing the assignment changes the record alone. Starting work again makes the barista act
    // on it, and the old desk has to be free as soon as the call returns, with no frame in
    // between.
    barista->StartWork();
    EXPECT_FALSE(rig.desk->IsOccupiedByStaff());
    EXPECT_EQ(barista->BaristaStatus(), S::None) << "no desk: it walks to its spawn point";
}

// The walk to the spawn point is the same in both cases, and what follows depends on the record
// found on arrival. Without a new hire the barista becomes a job seeker with no state. With a
// temporary hire entered in the meantime, it goes back to waiting for its desk.
TEST_F(BaristaTest, AnEndedHireWalksToTheSpawnPointAndThenFollowsTheRecord) {
    struct Case {
        bool hiredAgain;
        H after;
        S status;
    };
    for (const Case c : {Case{false, H::JobSeeking, S::None},
                         Case{true, H::HiredTemporary, S::Order_WaitToCashierDeskAvailable}}) {
        SCOPED_TRACE(c.hiredAgain);
        Hire();
        RunUntil([&] {
            return barista->BaristaStatus() == S::Order_WaitCustomer &&
                   barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None;
        });
        // The record is changed before the character is told of the termination, so the new hire
        // is already there to be found when the walk ends.
        Cafe()->Staff().RemoveStaff(ST::Barista1, false);
        if (c.hiredAgain) {
            // The running and the saved clock agree, so the new hire's working time is counted.
            Clock()->ResetToStartingTime(9 * 3600.f);
            // Both clocks are set to 9 * 3600 = 32400 seconds, and the hire that follows is given
            // 3600 seconds, one hour from that time.
            Cafe()->DayAndNight().SetElapsedSeconds(9 * 3600.f, false);
            Cafe()->Staff().HireStaffTemporariy(ST::Barista1, 3600.f, false, false);
            Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, rig.desk->InteractableType(), false);
        }
        barista->SetHiringStatus(H::HiredTerminated);
        Frame(0.05);
        EXPECT_EQ(barista->BaristaStatus(), S::ChangeHiringStatusForHireTerminated);
        RunUntil([&] { return barista->BaristaStatus() != S::ChangeHiringStatusForHireTerminated; });
        EXPECT_LT(eng::Math::Distance(barista->transform()->position(), home->position()), 0.15f);
        EXPECT_EQ(barista->HiringStatus(), c.after);
        EXPECT_EQ(barista->BaristaStatus(), c.status);
        EXPECT_FALSE(rig.desk->IsOccupiedByStaff()) << "the desk is given up on the way";
        // The first case leaves the record empty, so the permanent hire and desk assignment from
        // SetUp are put back before the next case calls Hire().
        if (!c.hiredAgain) {
            Cafe()->Staff().HireStaffPermanantly(ST::Barista1, false);
            Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, rig.desk->InteractableType(), false);
        }
    }
}

// The barista makes a customer's drinks on a coffee machine beside its desk. Machine times are the
// fixture's: every drip and pour takes 0.5 s.
class BaristaDrinksTest : public BaristaTest {
protected:
    using R = VQInteractableType::VQRecipeType;
    using T = VQInteractableType::VQType;
    // Finer than the 0.05 s frames of the other fixture, since each measured stay can be off by a
    // frame or so.
    static constexpr float kFrame = 0.02f;
    static constexpr float kEspresso = 3.f;
    static constexpr float kLatte = 4.5f;
    static constexpr float kCake = 2.5f;

    // One stretch of the state machine: the state and how long the barista stayed in it.
    struct Stay {
        S status;
        float seconds;
    };
    struct Checkout {
        std::vector<Stay> stays;
        float total = 0;           // seconds from the first order to the payment's end
        int cupsWhenCharged = -1;  // cups on the tray when the payment was asked for
        float charged = 0;
    };

    // The base SetUp calls this through the virtual before the desk and barista are built. It
    // begins with the object tests' tables and replaces just the recipes and the four machine
    // times, so the other settings stay the same.
    std::optional<VQStaticDataAssets> OwnTables() const override {
        VQStaticDataAssets assets = test::ObjectsTables();
        auto recipe = [](R type, std::vector<T> items) {
            VQStaticDataRecipeInfo::Row r;
            r.RecipeType = type;
            for (T t : items)
                r.Ingredients.push_back({t, 1});
            return r;
        };
        assets.RecipeInfo->SetRows(
            {recipe(R::CoffeeEspresso, {T::FoodIngredient_CoffeeBean}),
             recipe(R::CoffeeLatte, {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk}),
             recipe(R::CakeChocolate, {T::FoodCake_Chocolate})});
        assets.CafeOption->DripTimeCoffeeBean = 0.5f;
        assets.CafeOption->DripTimeSteamMilk = 0.5f;
        assets.CafeOption->PouringTimeCoffeeBean = 0.5f;
        assets.CafeOption->PouringTimeMilk = 0.5f;
        return assets;
    }
    void SetUp() override {
        // The base part has to run first: the machine is tied to the type of the desk built there,
        // and the registry and prices need the tables it installed.
        BaristaTest::SetUp();
        test::RegisterRecordingCups();
        coffee = test::BuildTestCoffeeMachine(rig.desk->InteractableType());
        coffee.machine->transform()->SetPosition({1.5f, 0.f, 0.f});
        // The machine gets its ID and its working point before it is entered in the registry, so
        // it is complete from the moment it can be found.
        coffee.machine->SetID(4001);
        machinePoint = test::RigPoint("MachineWorking", nullptr, {1.5f, 0, 1});
        D::SetPoints(*coffee.machine, machinePoint, nullptr);
        Registry()->AddOrUpdateInstallableInventoryItem(coffee.machine, true, false);
        Cafe()->MenuPrice().SetPriceOf(R::CoffeeEspresso, kEspresso, false);
        Cafe()->MenuPrice().SetPriceOf(R::CoffeeLatte, kLatte, false);
        Cafe()->MenuPrice().SetPriceOf(R::CakeChocolate, kCake, false);
        // Ties the tip box to the desk's type, the same key under which the tip is read back after
        // the payment.
        rig.tipBox->SetConnectedCashierDesk(rig.desk->InteractableType());
    }

    // A customer with a cake on the tray orders `drinks` one by one, each once the one before is
    // served (as its order task does), and the barista works it through to the payment.
    Checkout Serve(float speed, std::vector<R> drinks) {
        barista->SetActionSpeed(speed);
        Hire();
        RunUntil([&] {
            return barista->BaristaStatus() == S::Order_WaitCustomer &&
                   barista->MoveStatus() == VQPfNPCStaffBarista::_VQMoveStatus::None;
        });
        test::CustomerRig c = Customer();
        VQPfNPCCustomer* customer = c.customer;
        customer->PurchaseRecipes()->push_back(R::CakeChocolate);
        customer->SetPurchaseFrontRecipes(drinks);
        PutCakeOnTray(customer);
        // Needs at least one drink, since front() of an empty list is undefined. Just the first is
        // ordered here, and the loop below places the others.
        rig.desk->PendingOrder_MakeNewOrder(drinks.front(), 0);
        Checkout out;
        // The record opens with the state the barista is in when the first order arrives, so
        // back() in the loop has an entry to compare with from the start.
        out.stays.push_back({barista->BaristaStatus(), 0});
        const float start = eng::Time::time();
        while (!customer->DidPaymentComplete() && eng::Time::time() - start < 60.f) {
            Frame(kFrame);
            // With two drinks, index 0 is served, the customer moves to 1 and the second order is
            // placed. When that is served the index becomes 2, which is no longer below the size,
            // so nothing more is ordered and FrontRecipe_IsCompleted is not asked about a drink
            // that does not exist.
            const int index = customer->CurrentFrontRecipe();
            if (index < int(drinks.size()) && customer->FrontRecipe_IsCompleted(index)) {
                customer->SetCurrentFrontRecipe(index + 1);
                if (index + 1 < int(drinks.size()))
                    rig.desk->PendingOrder_MakeNewOrder(drinks[size_t(index + 1)], index + 1);
            }
            // The -1 marks that no charge was seen yet, so this runs once, in the first frame with
            // a price on the desk. Later frames must not overwrite the count, as the tray may have
            // changed by then.
            if (out.cupsWhenCharged < 0 && rig.desk->PendingPaymentTotalPrice() > 0) {
                out.charged = rig.desk->PendingPaymentTotalPrice();
                int cups = 0;
                // The cake lies on the same tray, so the cast picks out the cups and leaves
                // everything else uncounted.
                for (VQPfInteractableObjectBase* item : rig.desk->PeekCustomerTray()->PeekAllFoods())
                    cups += dynamic_cast<VQPfCustomerCupBase*>(item) ? 1 : 0;
                out.cupsWhenCharged = cups;
            }
            // The frame in which a new state is first seen adds no time, so a stay of ten frames
            // is recorded as nine, or 0.18 s. A state entered and left within a single frame
            // leaves no entry at all.
            if (barista->BaristaStatus() != out.stays.back().status) {
                out.stays.push_back({barista->BaristaStatus(), 0});
            } else {
                out.stays.back().seconds += kFrame;
            }
        }
        out.total = eng::Time::time() - start;
        return out;
    }
    static std::vector<S> Order(const Checkout& c) {
        std::vector<S> order;
        for (const Stay& s : c.stays)
            order.push_back(s.status);
        return order;
    }
    // Seconds in the n-th stay (0 first) of `status`.
    static float Seconds(const Checkout& c, S status, int n = 0) {
        // The counter goes down only on a matching status, because the second half of the
        // condition is skipped otherwise. With n = 1 the first match is passed over and the second
        // returned. A result of -1 means there was no such stay, so a missing state cannot pass
        // for a wait of zero.
        for (const Stay& s : c.stays)
            if (s.status == status && n-- == 0) return s.seconds;
        return -1;
    }

    test::CoffeeMachineRig coffee;
    eng::Transform* machinePoint = nullptr;
};

TEST_F(BaristaDrinksTest, AnEspressoAndALatteAreMadeInOrderHandedOverThenCharged) {
    const float before = services->Archive()->Items().Money();
    const Checkout c = Serve(1.f, {R::CoffeeEspresso, R::CoffeeLatte});
    const std::vector<S> expected = {
        S::Order_WaitCustomer,
        // the espresso: accepted, made at the machine, mixed, poured, brought to the tray
        S::Order_WaitAccptOrder, S::Order_Start, S::Order_BeginIngredient, S::Order_WaitIngredientReady,
        S::Order_WaitIngredientComplete, S::Order_WaitIngredientMix, S::Order_WaitRecipe,
        S::Order_DeliverOrder, S::Order_CheckAllOrder, S::Order_WaitCustomer,
        // the latte: beans, then milk, then the mix
        S::Order_WaitAccptOrder, S::Order_Start, S::Order_BeginIngredient, S::Order_WaitIngredientReady,
        S::Order_WaitIngredientComplete, S::Order_BeginIngredient, S::Order_WaitIngredientReady,
        S::Order_WaitIngredientComplete, S::Order_WaitIngredientMix, S::Order_WaitRecipe,
        S::Order_DeliverOrder, S::Order_CheckAllOrder,
        // both on the tray: the payment
        S::Order_WaitDeliverOrder, S::Checkout_WaitPayFromCustomer, S::Checkout_WaitAutomaticPay,
        S::Checkout_WaitPaymentComplete, S::Order_WaitCustomer};
    // The whole sequence is compared, so an extra, missing or swapped state fails. The latte goes
    // through the ingredient states twice, once for each ingredient, and the check after the
    // espresso leads back to waiting because a drink is still to come.
    EXPECT_EQ(Order(c), expected);
    EXPECT_EQ(c.cupsWhenCharged, 2) << "the payment waits for both drinks on the tray";
    // The charge is 3.0 + 4.5 + 2.5 = 10.0: the two drinks and the cake that was on the tray
    // before the first order.
    EXPECT_NEAR(c.charged, kEspresso + kLatte + kCake, 0.001f);
    VQPfNPCCustomer* customer = dynamic_cast<VQPfNPCCustomer*>(rig.desk->PendingCustomer());
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetAllPurchasedRecipes(),
              (std::vector<R>{R::CakeChocolate, R::CoffeeEspresso, R::CoffeeLatte}))
        << "the cake taken, then each drink once, in the order served";
    EXPECT_NEAR(services->Archive()->Items().Money(), before + kEspresso + kLatte + kCake, 0.011f);
    // The customer's desk tip goes into the desk's tip box with the payment.
    ASSERT_GT(customer->TipOnCashierDesk(), 0.f);
    EXPECT_TRUE(customer->TipOnCashierDeskHandled());
    EXPECT_FLOAT_EQ(Cafe()->TipBox().GetTip(rig.desk->InteractableType()), customer->TipOnCashierDesk());
    EXPECT_EQ(rig.desk->PendingBeverageMachine(), nullptr);
    EXPECT_TRUE(coffee.machine->CanOccupy()) << "the machine is given back";
    EXPECT_EQ(rig.desk->PendingPaymentType(), DescriptorElement::VQPaymentType::None)
        << "the desk is cleared";
    EXPECT_EQ(rig.desk->OccupiedStaff(), static_cast<IVQPfNPCStaffBase*>(barista)) << "it stays at its desk";
}

TEST_F(BaristaDrinksTest, TheBillIsWhatTheCustomerTookNotWhatItWanted) {
    Hire();
    WaitAtTheDesk();
    // Two cakes wanted, one left on the shelf: one on the tray.
    test::CustomerRig c = Customer();
    // Changes the wish list alone. PutCakeOnTray then books one cake, so a bill made from the
    // wishes would come to 5.0 and not 2.5.
    c.customer->PurchaseRecipes()->assign({R::CakeChocolate, R::CakeChocolate});
    PutCakeOnTray(c.customer);
    const float before = services->Archive()->Items().Money();
    RunUntil([&] { return rig.desk->PendingPaymentTotalPrice() > 0.f; });
    EXPECT_NEAR(rig.desk->PendingPaymentTotalPrice(), kCake, 0.001f);
    RunUntil([&] { return c.customer->DidPaymentComplete(); });
    EXPECT_NEAR(services->Archive()->Items().Money(), before + kCake, 0.011f)
        << "the money agrees with the one cake the sales book";
}

// The ingredient step mixes both kinds of time: 0.5 + 1.0 = 1.5 s at speed 1 and 0.5 + 0.5 = 1.0 s
// at speed 2. The difference is thus 0.5 s, and would be 0.75 s if the drip were sped up as well.
TEST_F(BaristaDrinksTest, ActionSpeedTwoHalvesTheBaristasStepsButNotTheMachines) {
    const Checkout slow = Serve(1.f, {R::CoffeeEspresso});
    // The first customer has paid but is still registered, so it is taken off the desk before the
    // second run brings its own.
    rig.desk->PendingOrder_UnregisterCustomer(rig.desk->PendingCustomer());
    const Checkout fast = Serve(2.f, {R::CoffeeEspresso});
    ASSERT_EQ(Order(slow), Order(fast)) << "the same steps at either speed";
    EXPECT_EQ(fast.cupsWhenCharged, 1);
    // Comes to 0.041 s: one frame for the moment a state is noticed, one for the timer running
    // over its end, and a little for float sums.
    constexpr float kTolerance = 2 * kFrame + 0.001f;
    struct Case {
        const char* what;
        float slow, fast;
    };
    // The step timer's waits, from the moments the table resets it.
    const Case steps[] = {
        {"tap the cup", Seconds(slow, S::Order_WaitRecipe), Seconds(fast, S::Order_WaitRecipe)},
        {"deliver", Seconds(slow, S::Order_WaitDeliverOrder), Seconds(fast, S::Order_WaitDeliverOrder)},
        {"automatic pay and checkout",
         Seconds(slow, S::Checkout_WaitAutomaticPay) + Seconds(slow, S::Checkout_WaitPaymentComplete),
         Seconds(fast, S::Checkout_WaitAutomaticPay) + Seconds(fast, S::Checkout_WaitPaymentComplete)},
    };
    // The waits at speed 1, in the order of the steps above. Halved they give 0.5, 0.375 and 2.0 s
    // for speed 2.
    const float expectedSlow[] = {1.0f, 0.75f, 4.0f};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].what);
        EXPECT_NEAR(steps[i].slow, expectedSlow[i], kTolerance);
        EXPECT_NEAR(steps[i].fast, expectedSlow[i] / 2, kTolerance);
    }
    // The ingredient step waits for the machine's drip (0.5 s at any speed), then its own 1.0 s.
    EXPECT_NEAR(
        Seconds(slow, S::Order_WaitIngredientComplete) - Seconds(fast, S::Order_WaitIngredientComplete), 0.5f,
        kTolerance);
    // The machine mixes at its own pace.
    EXPECT_NEAR(Seconds(slow, S::Order_WaitIngredientMix), Seconds(fast, S::Order_WaitIngredientMix),
                kTolerance);
    // The waits alone save 0.5 + 0.375 + 2.0 s in the three steps and 0.5 s at the ingredient,
    // 3.375 s together, so the bound of 3 s holds even before the faster walking is counted.
    EXPECT_LT(fast.total, slow.total - 3.f) << "walks and waits both run faster";
}

}  // namespace
}  // namespace cafe
