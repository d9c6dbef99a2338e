// The checkout's drink steps on a real coffee machine at the desk, and the payment screen when the
// player leaves the desk and comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerActionsKit.h"
#include "PlayerCheckoutDoubles.h"
#include "characters/CustomerRig.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/physics/Collider.h"
#include "game/characters/camera/ControllerCameraManager.h"
#include "game/characters/links/IVQPfUIPendingCircle.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "world/CoffeeMachineRig.h"

// Gives the tests direct calls to the player's underscore-named handlers and to a few fields of
// the facility, the camera brain and the clock, so no input has to be simulated to reach them. The
// tag type is declared in place and serves just to keep this specialisation apart from those made
// with other tags.
template <>
struct eng::Designer<struct PlayerMachineTag> {
    using P = cafe::VQPfCharacterPlayer;
    static bool Start(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStartCashierDeskCheckout(d);
    }
    static bool Stop(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStopCashierDeskCheckout(d);
    }
    static bool Accept(P& p) { return p._HandleInteractableActionAcceptOrder(); }
    static void SetPlayerCamera(cafe::VQPfStaffOccupyFacilityBase& f, eng::FreeLookCamera* camera) {
        f._cmFreeLookForPlayer = camera;
    }
    static eng::CameraBlendDefinition Blend(const eng::CameraBrain& brain) { return brain._blend; }
    // Sets the flag alone and leaves the time of day as it is, so a test can have closing time
    // without running the clock there.
    static void ClosingTime(cafe::VQGameManagerDayAndNight& clock, bool closing) {
        clock._isCafeClosingTime = closing;
    }
};

namespace cafe::test {
namespace {

using Machine = eng::Designer<PlayerMachineTag>;
using Status = VQPfCharacterPlayer::VQPlayerStatus;
using Pay = DescriptorElement::VQPaymentType;
using R = IT::VQRecipeType;
using T = IT::VQType;

class FakePendingCircle : public PooledDialog, public IVQPfUIPendingCircle {
public:
    void SetDescription(const std::string& text) override { description = text; }
    void StartPendingCirlce() override { ++shown; }
    std::string description;
};

// Sets up one desk, one coffee machine and one customer around the base fixture's player. Tests
// put an order on the desk, start the checkout through Machine, and let Play step frames and tap
// until a wanted state is reached. The order lives on the desk and not in the player, which is
// what lets a test stop the checkout and pick it up again.
class PlayerCheckoutMachineTest : public PlayerActionsTest {
protected:
    void AdjustTables(VQStaticDataAssets& assets) override {
        // The base tables have to be filled first, because the recipes and times below replace
        // parts of them.
        PlayerActionsTest::AdjustTables(assets);
        // The machine tests' recipes: espresso is beans alone, a mocha beans, milk and syrup.
        assets.RecipeInfo = MachineTables().RecipeInfo;
        // Half a second per drip and pour lets a three-ingredient drink finish well inside Play's
        // default limit of 30 seconds.
        assets.CafeOption->DripTimeCoffeeBean = 0.5f;
        assets.CafeOption->DripTimeSteamMilk = 0.5f;
        assets.CafeOption->PouringTimeCoffeeBean = 0.5f;
        assets.CafeOption->PouringTimeMilk = 0.5f;
    }
    void SetUp() override {
        // Must come first: the lines below use the world that the base fixture sets up.
        PlayerActionsTest::SetUp();
        RegisterRecordingCups();
        RegisterTestTray(3);
        RegisterPoolDouble<FakeCheckoutScreen>(VQObjectPoolItemType::VQPfUICheckoutCard);
        RegisterPoolDouble<FakeCheckoutScreen>(VQObjectPoolItemType::VQPfUICheckoutCash);
        RegisterPoolDouble<FakePendingCircle>(VQObjectPoolItemType::VQPfUIPendingCircle);
        // The camera manager finds the brain on the main camera.
        brain = MyHelper::GetCamera()->gameObject()->AddComponent<eng::CameraBrain>();
        eng::GameObject::Create("Cameras")->AddComponent<ControllerCameraManager>();

        rig = BuildTestDesk();
        deskCamera =
            eng::GameObject::Create("DeskCamera", rig.desk->transform())->AddComponent<eng::FreeLookCamera>();
        Machine::SetPlayerCamera(*rig.desk, deskCamera);
        coffee = BuildTestCoffeeMachine(rig.desk->InteractableType());
        coffee.machine->transform()->SetPosition({1.5f, 0.f, 0.f});
        coffee.machine->SetID(4001);
        machineCamera = eng::GameObject::Create("MachineCamera", coffee.machine->transform())
                            ->AddComponent<eng::FreeLookCamera>();
        Machine::SetPlayerCamera(*coffee.machine, machineCamera);
        // Authored switched off, the way the templates ship them.
        deskCamera->SetEnabled(false);
        machineCamera->SetEnabled(false);
        world->Stock()->AddOrUpdateInstallableInventoryItem(coffee.machine, true, false);

        customer = BuildTestCustomer().customer;
        Frame();
    }
    void TearDown() override {
        // Drops the three templates registered in SetUp while the base fixture is still up, so
        // they do not outlive this test.
        ForgetDialogTemplates({VQObjectPoolItemType::VQPfUICheckoutCard,
                               VQObjectPoolItemType::VQPfUICheckoutCash,
                               VQObjectPoolItemType::VQPfUIPendingCircle});
        PlayerActionsTest::TearDown();
    }

    // The customer at the desk with these drinks, the first one ordered.
    void Arrive(std::vector<R> drinks) {
        // The list must hold at least one drink, because front() on an empty vector is undefined.
        customer->SetPurchaseFrontRecipes(drinks);
        rig.desk->PendingOrder_RegisterCustomer(customer);
        rig.desk->PendingOrder_MakeNewOrder(drinks.front(), 0);
    }
    // What the customer's order task does: once a drink is served it orders the next one.
    void OrderNextWhenServed() {
        // Does nothing while the current drink is unfinished, so Play can call this on each frame
        // it spends in the check state.
        const int index = customer->CurrentFrontRecipe();
        if (!customer->FrontRecipe_IsCompleted(index)) return;
        // The index moves on even after the last drink. With two drinks, finishing index 0 gives 1
        // and orders the second; finishing index 1 gives 2, which is not below the size, so no
        // further order is made.
        customer->SetCurrentFrontRecipe(index + 1);
        if (index + 1 < int(customer->PurchaseFrontRecipes().size()))
            rig.desk->PendingOrder_MakeNewOrder(customer->PurchaseFrontRecipes()[size_t(index + 1)],
                                                index + 1);
    }
    // Steps frames, tapping what the player would tap, until `until` or the limit; the states
    // passed through, each once in a row.
    std::vector<Status> Play(Status until, float limit = 30.f) {
        // The list starts with the state the player is in now, so a Play that follows another one
        // repeats the state where the first stopped. If that state is already `until`, it is the
        // sole entry.
        std::vector<Status> seen{player->PlayerStatus()};
        const float start = eng::Time::time();
        // The limit is in game time. Running out of it ends the loop without a failure, so the
        // caller has to check the state or the returned list.
        while (player->PlayerStatus() != until && eng::Time::time() - start < limit) {
            switch (player->PlayerStatus()) {
                case Status::Order_WaitAccptOrder:
                    // Accepting changes the state before the frame is stepped. It is noted here
                    // because the frame may already move past it, and the comparison below would
                    // then miss it.
                    if (Machine::Accept(*player)) seen.push_back(player->PlayerStatus());
                    break;
                case Status::Order_WaitIngredientComplete: {
                    const T ingredient = coffee.machine->CurrentReadyIngredient();
                    // When there is no lever for the ingredient, nothing is tapped and the loop
                    // tries again on the next frame.
                    if (auto* lever = coffee.machine->LeverOf(ingredient))
                        coffee.detector->Click(lever->GetComponent<eng::Collider>());
                    break;
                }
                case Status::Order_WaitRecipe:
                    if (auto* cup = coffee.machine->PeekCustomerCup())
                        coffee.detector->Click(cup->GetComponent<eng::Collider>());
                    break;
                case Status::Order_CheckAllOrder:
                    OrderNextWhenServed();
                    break;
                default:
                    break;
            }
            Frame();
            // Compares once per frame, so a state that is entered and left within a single frame
            // is not listed.
            if (player->PlayerStatus() != seen.back()) seen.push_back(player->PlayerStatus());
        }
        return seen;
    }
    int LiveScreens() const { return int(LiveDialogs<FakeCheckoutScreen>().size()); }
    int LiveCircles() const { return int(LiveDialogs<FakePendingCircle>().size()); }

    eng::CameraBrain* brain = nullptr;
    DeskRig rig;
    eng::FreeLookCamera* deskCamera = nullptr;
    CoffeeMachineRig coffee;
    eng::FreeLookCamera* machineCamera = nullptr;
    VQPfNPCCustomer* customer = nullptr;
};

TEST_F(PlayerCheckoutMachineTest, AMochaGoesLeverByLeverAndMixesBeforeTheSyrup) {
    Arrive({R::CoffeeMocha});
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    const std::vector<Status> toMachine = Play(Status::Order_BeginIngredient);
    const std::vector<Status> expectedStart = {Status::Order_WaitCustomer, Status::Order_WaitAccptOrder,
                                               Status::Order_Start, Status::Order_BeginIngredient};
    EXPECT_EQ(toMachine, expectedStart);
    // The machine's view eases in over half a second.
    EXPECT_EQ(brain->activeVirtualCamera(), machineCamera);
    EXPECT_EQ(Machine::Blend(*brain).style, eng::CameraBlendDefinition::Style::EaseIn);
    EXPECT_FLOAT_EQ(Machine::Blend(*brain).time, 0.5f);
    EXPECT_EQ(rig.desk->PendingBeverageMachine(), coffee.machine);

    // Begins with Order_BeginIngredient again, the state in which the first Play stopped.
    const std::vector<Status> made = Play(Status::Order_WaitDeliverOrder);
    using S = Status;
    const std::vector<Status> expected = {
        // beans; milk, then the two mix before the syrup goes on
        S::Order_BeginIngredient, S::Order_WaitIngredientReady, S::Order_WaitIngredientComplete,
        S::Order_BeginIngredient, S::Order_WaitIngredientReady, S::Order_WaitIngredientComplete,
        S::Order_WaitIngredientMix, S::Order_BeginIngredient, S::Order_WaitIngredientReady,
        S::Order_WaitIngredientComplete, S::Order_BeginIngredient,
        // no ingredient left: the cup, the tray
        S::Order_WaitRecipe, S::Order_DeliverOrder, S::Order_CheckAllOrder, S::Order_WaitDeliverOrder};
    EXPECT_EQ(made, expected);
    // The index has gone past beans (0), milk (1) and syrup (2), so 3 means that no ingredient is
    // left.
    EXPECT_EQ(rig.desk->PendingIngredientIndex(), 3);
    // The desk lets go of the machine once the drink is done, and the view returns to the desk's
    // own camera.
    EXPECT_EQ(rig.desk->PendingBeverageMachine(), nullptr);
    EXPECT_EQ(brain->activeVirtualCamera(), deskCamera);
    EXPECT_EQ(customer->GetAllPurchasedRecipes(), std::vector<R>{R::CoffeeMocha});
}

TEST_F(PlayerCheckoutMachineTest, TwoDrinksComeBackToTheOrderAndEachShowingOfAHintCountsOnce) {
    Arrive({R::CoffeeEspresso, R::CoffeeEspresso});
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    const std::vector<Status> seen = Play(Status::Order_WaitDeliverOrder);
    using S = Status;
    // With beans as the single ingredient, the mix follows the first lever and leads straight to
    // the cup; there is no second Order_BeginIngredient as in the mocha's list.
    const std::vector<Status> oneDrink = {S::Order_WaitAccptOrder,
                                          S::Order_Start,
                                          S::Order_BeginIngredient,
                                          S::Order_WaitIngredientReady,
                                          S::Order_WaitIngredientComplete,
                                          S::Order_WaitIngredientMix,
                                          S::Order_WaitRecipe,
                                          S::Order_DeliverOrder,
                                          S::Order_CheckAllOrder};
    // The whole run is 21 states: a wait for the customer and nine steps for the first drink, the
    // same ten for the second, and the final wait for delivery.
    std::vector<Status> expected = {S::Order_WaitCustomer};
    expected.insert(expected.end(), oneDrink.begin(), oneDrink.end());
    expected.push_back(S::Order_WaitCustomer);
    expected.insert(expected.end(), oneDrink.begin(), oneDrink.end());
    expected.push_back(S::Order_WaitDeliverOrder);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(customer->GetAllPurchasedRecipes().size(), 2u);
    // One showing each, whichever drink it was.
    const ArchiveTutorial& record = Archive()->Tutorial();
    // This hint counts once per drink, which makes 2, while the one below counts 1 for the order
    // as a whole.
    EXPECT_EQ(record.GetTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::TapDrinkToDeliver)), 2);
    EXPECT_EQ(
        record.GetTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::TapRecipeToCompleteOrder)), 1);
}

TEST_F(PlayerCheckoutMachineTest, WithTheOnlyMachineBusyOneCircleWaitsAndNoneAtClosingTime) {
    auto* barista = eng::GameObject::Create("Barista")->AddComponent<RecordingNPCStaff>();
    // The barista holds the one machine in the world, so the accepted order has nowhere to go and
    // the player stays in Order_Start.
    ASSERT_TRUE(coffee.machine->Occupy(static_cast<IVQPfNPCStaffBase*>(barista)));
    Arrive({R::CoffeeEspresso});
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    Play(Status::Order_Start);
    // Thirty frames in the same state must still leave one circle, which shows that waiting does
    // not open another on each frame.
    Frames(30);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_Start);
    EXPECT_EQ(LiveCircles(), 1);
    // The machine comes free: the circle goes and the drink starts.
    coffee.machine->Unoccupy();
    // The short limit of two seconds keeps a stuck order from using up the default 30; the line
    // below then reports the state it stuck in.
    Play(Status::Order_BeginIngredient, 2.f);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_BeginIngredient);
    EXPECT_EQ(LiveCircles(), 0);

    // Back at the start of an order at closing time, no circle shows.
    ASSERT_TRUE(Machine::Stop(*player, rig.desk));
    // Leaving the desk keeps the half-made order, so the machine has to be released here before
    // the barista can occupy it again.
    rig.desk->PendingOrder_UnoccupyBeverageMachine(true);
    ASSERT_TRUE(coffee.machine->Occupy(static_cast<IVQPfNPCStaffBase*>(barista)));
    // Set before the checkout restarts, so the player enters Order_Start with closing time already
    // in force.
    Machine::ClosingTime(*world->DayAndNight(), true);
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    Play(Status::Order_Start, 2.f);
    Frames(30);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_Start);
    EXPECT_EQ(LiveCircles(), 0);
    Machine::ClosingTime(*world->DayAndNight(), false);
}

TEST_F(PlayerCheckoutMachineTest, LeavingWithADrinkHalfMadeResumesAtTheSameIngredient) {
    Arrive({R::CoffeeMocha});
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    Play(Status::Order_WaitIngredientMix);
    // Beans and milk are in, so the index already points at the syrup while the two are still
    // mixing.
    ASSERT_EQ(rig.desk->PendingIngredientIndex(), 2);
    ASSERT_TRUE(Machine::Stop(*player, rig.desk));
    EXPECT_EQ(player->PlayerStatus(), Status::Normal);
    // The camera brain picks its active camera during a frame, so the switch back to the player's
    // camera is checked after one.
    Frame();
    EXPECT_EQ(brain->activeVirtualCamera(), player->GetCharacterCamera());
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    const std::vector<Status> back = Play(Status::Order_BeginIngredient, 2.f);
    // Order_WaitAccptOrder is absent from this list: an order accepted before leaving is not
    // offered for acceptance a second time.
    const std::vector<Status> expected = {Status::Order_WaitCustomer, Status::Order_Start,
                                          Status::Order_BeginIngredient};
    EXPECT_EQ(back, expected);
    EXPECT_EQ(rig.desk->PendingIngredientIndex(), 2);
    EXPECT_EQ(rig.desk->PendingBeverageMachine(), coffee.machine);
    // The drink finishes from there.
    Play(Status::Order_WaitDeliverOrder);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitDeliverOrder);
}

TEST_F(PlayerCheckoutMachineTest, ThePaymentScreenOpensOnceAndOpensAgainAfterLeavingTheDesk) {
    for (Pay type : {Pay::CreditCard, Pay::Cash}) {
        SCOPED_TRACE(int(type));
        const float cash = type == Pay::Cash ? 10.f : 0.f;
        // Clears what the previous round left on the desk and on the customer, so that the cash
        // round starts like the card round. Without the reset the customer would still count as
        // having paid.
        rig.desk->ClearCustomer();
        rig.desk->PendingOrder_UnregisterCustomer(customer);
        customer->SetDidPaymentComplete(false);
        Arrive({R::CoffeeEspresso});
        rig.desk->PendingOrder_SubmitRequestPayment(3.5f, type, cash);
        customer->PaymentMethod_SetMethod(type);
        customer->PaymentMethod_Show();
        // Set again in each round, so both end at 100 + 3.5 = 103.5.
        Archive()->Items().SetMoney(100.f);

        ASSERT_TRUE(Machine::Start(*player, rig.desk));
        Frame();
        EXPECT_EQ(player->PlayerStatus(), Status::Checkout_WaitPayFromCustomer);
        // Three taps on the token must still give one screen, which the count after the loop
        // checks.
        for (int tap = 0; tap < 3; ++tap) {
            customer->PaymentMethod_ForceTap();
            Frame();
        }
        EXPECT_EQ(player->PlayerStatus(), Status::Checkout_WaitPaymentComplete);
        ASSERT_EQ(LiveScreens(), 1);

        // Leaving takes the screen down; coming back opens it again with the same request.
        ASSERT_TRUE(Machine::Stop(*player, rig.desk));
        EXPECT_EQ(LiveScreens(), 0);
        ASSERT_TRUE(Machine::Start(*player, rig.desk));
        Frame();
        EXPECT_EQ(player->PlayerStatus(), Status::Checkout_WaitPayFromCustomer);
        customer->PaymentMethod_ForceTap();
        Frame();
        const std::vector<FakeCheckoutScreen*> screens = LiveDialogs<FakeCheckoutScreen>();
        ASSERT_EQ(screens.size(), 1u);
        EXPECT_FLOAT_EQ(screens[0]->total, 3.5f);
        EXPECT_FLOAT_EQ(screens[0]->cash, cash);
        ASSERT_TRUE(bool(screens[0]->complete));
        // The callback takes the change for cash, 10 - 3.5 = 6.5, and the price itself for a card.
        // No frame is stepped afterwards, so the payment has to take effect inside the call.
        screens[0]->complete(type, type == Pay::Cash ? 6.5f : 3.5f);
        EXPECT_TRUE(customer->DidPaymentComplete());
        EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
        // The price of 3.5 is booked for both methods, not the 10 handed over in cash.
        EXPECT_NEAR(Archive()->Items().Money(), 103.5f, 0.001f);
        ASSERT_TRUE(Machine::Stop(*player, rig.desk));
    }
}

// The screen for the customer at the desk, opened the way the player opens it: the request is in,
// the token is tapped. Returns the screen's confirm slot as it was handed over.
class PlayerCheckoutScreenTest : public PlayerCheckoutMachineTest {
protected:
    FakeCheckoutScreen::CheckoutCallback OpenScreenFor(VQPfNPCCustomer* who, Pay type, float total, float cash) {
        who->SetPurchaseFrontRecipes({R::CoffeeEspresso});
        rig.desk->PendingOrder_RegisterCustomer(who);
        rig.desk->PendingOrder_MakeNewOrder(R::CoffeeEspresso, 0);
        rig.desk->PendingOrder_SubmitRequestPayment(total, type, cash);
        who->PaymentMethod_SetMethod(type);
        who->PaymentMethod_Show();
        // The player may still be at the desk from an earlier round, in which case the checkout
        // goes on and is not started again.
        if (!player->IsOccupyingCashierDesk()) Machine::Start(*player, rig.desk);
        Frame();
        who->PaymentMethod_ForceTap();
        Frame();
        const std::vector<FakeCheckoutScreen*> screens = LiveDialogs<FakeCheckoutScreen>();
        // Hands back a copy, which a test can still call after the screen has gone back to the
        // pool and its own slots have been cleared. With no screen, or more than one, the callback
        // is empty, so callers test it before use.
        return screens.size() == 1 ? screens[0]->complete : FakeCheckoutScreen::CheckoutCallback{};
    }
    // What a confirm reports: for cash of 10 on a bill of 3.5 it is the change, 6.5; for a card it
    // is the bill, 3.5.
    static float Change(Pay type, float total, float cash) { return type == Pay::Cash ? cash - total : total; }
};

TEST_F(PlayerCheckoutScreenTest, ACustomerWhoGivesUpTakesTheScreenAndTheNextStartsFromTheBeginning) {
    Archive()->Items().SetMoney(100.f);
    const FakeCheckoutScreen::CheckoutCallback confirm = OpenScreenFor(customer, Pay::CreditCard, 3.5f, 0.f);
    ASSERT_TRUE(bool(confirm));
    ASSERT_EQ(player->PlayerStatus(), Status::Checkout_WaitPaymentComplete);

    // One customer leaves and the next registers with no frame between, so the player never sees
    // an empty desk and has to notice that the customer is a different one.
    ASSERT_TRUE(rig.desk->PendingOrder_UnregisterCustomer(customer));
    VQPfNPCCustomer* next = BuildTestCustomer().customer;
    next->SetPurchaseFrontRecipes({R::CoffeeEspresso});
    ASSERT_TRUE(rig.desk->PendingOrder_RegisterCustomer(next));
    Frame();
    EXPECT_EQ(LiveScreens(), 0) << "the screen left with its customer";
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
    // A late press on the first customer's screen must neither mark the next customer as paid nor
    // add money.
    confirm(Pay::CreditCard, 3.5f);
    EXPECT_FALSE(next->DidPaymentComplete());
    EXPECT_FLOAT_EQ(Archive()->Items().Money(), 100.f);
    // The next customer's order is served from the accept step on.
    rig.desk->PendingOrder_MakeNewOrder(R::CoffeeEspresso, 0);
    Frame();
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitAccptOrder);
}

TEST_F(PlayerCheckoutScreenTest, APaymentIsBookedOnceEvenWhenTheSlidingScreenIsConfirmedAgain) {
    for (Pay type : {Pay::CreditCard, Pay::Cash}) {
        SCOPED_TRACE(int(type));
        const float cash = type == Pay::Cash ? 10.f : 0.f;
        Archive()->Items().SetMoney(100.f);
        customer->SetDidPaymentComplete(false);
        const FakeCheckoutScreen::CheckoutCallback confirm = OpenScreenFor(customer, type, 3.5f, cash);
        ASSERT_TRUE(bool(confirm));
        confirm(type, Change(type, 3.5f, cash));
        ASSERT_TRUE(customer->DidPaymentComplete());
        // The paid customer walks off and the next one asks for the same amount while the first
        // screen is still on its way out: a second press on it books nothing.
        rig.desk->PendingOrder_UnregisterCustomer(customer);
        VQPfNPCCustomer* next = BuildTestCustomer().customer;
        next->SetPurchaseFrontRecipes({R::CoffeeEspresso});
        rig.desk->PendingOrder_RegisterCustomer(next);
        // Same amount, method and cash as the first sale, so comparing the figures could not tell
        // the old screen's press from a proper one.
        rig.desk->PendingOrder_SubmitRequestPayment(3.5f, type, cash);
        // Pressed once before the player has had a frame with the new customer and once after it,
        // since the two moments find the player in different conditions.
        confirm(type, Change(type, 3.5f, cash));
        Frame();
        confirm(type, Change(type, 3.5f, cash));
        EXPECT_FALSE(next->DidPaymentComplete());
        EXPECT_NEAR(Archive()->Items().Money(), 103.5f, 0.001f) << "one sale, booked once";
        // Leaves the desk free for the next round, which registers the first customer again.
        rig.desk->PendingOrder_UnregisterCustomer(next);
    }
}

TEST_F(PlayerCheckoutScreenTest, AtClosingTimeTheScreenClosesAndTheCustomerCanBeServedAgain) {
    Archive()->Items().SetMoney(100.f);
    ASSERT_TRUE(bool(OpenScreenFor(customer, Pay::Cash, 3.5f, 10.f)));
    ASSERT_EQ(player->PlayerStatus(), Status::Checkout_WaitPaymentComplete);
    // The clock runs into 21:00, the closing hour of these tables.
    Clock()->StartGame();
    // Starts one second before closing, so the hour turns within the few frames allowed below.
    Clock()->ResetToStartingTime(21 * 3600.f - 1.f);
    // Stops on the frame in which the cafe closes. The checks that follow step no further frame,
    // so the screen must be gone and the player back in the payment state by then.
    for (int i = 0; i < 10 && !Clock()->IsTimeCafeClosed(); ++i) Frame();
    ASSERT_TRUE(Clock()->IsTimeCafeClosed());
    EXPECT_EQ(LiveScreens(), 0);
    EXPECT_EQ(rig.desk->PendingCustomer(), customer) << "the customer still waits at the desk";
    EXPECT_EQ(player->PlayerStatus(), Status::Checkout_WaitPayFromCustomer)
        << "back where the customer's payment is taken";
    EXPECT_EQ(rig.desk->PendingPaymentType(), Pay::Cash) << "the desk still holds the request";
    EXPECT_FALSE(customer->PaymentMethod_IsTapped()) << "the token is held out again";
    Frames(3);
    EXPECT_EQ(LiveScreens(), 0) << "nothing opens by itself";
    // Tapping the token opens the screen again, and the payment books as any other.
    customer->PaymentMethod_ForceTap();
    Frame();
    const std::vector<FakeCheckoutScreen*> screens = LiveDialogs<FakeCheckoutScreen>();
    ASSERT_EQ(screens.size(), 1u);
    ASSERT_TRUE(bool(screens[0]->complete));
    screens[0]->complete(Pay::Cash, 6.5f);
    EXPECT_TRUE(customer->DidPaymentComplete());
    EXPECT_NEAR(Archive()->Items().Money(), 103.5f, 0.001f);
}

TEST_F(PlayerCheckoutScreenTest, TheBillIsWhatTheCustomerTookNotWhatItWanted) {
    constexpr float kCake = 2.5f;
    Cafe()->MenuPrice().SetPriceOf(R::CakeChocolate, kCake, false);
    // Two cakes wanted, one left on the shelf: one taken and on the tray.
    customer->SetPurchaseFrontRecipes({});
    customer->PurchaseRecipes()->assign({R::CakeChocolate, R::CakeChocolate});
    customer->AddPurchasedRecipe(R::CakeChocolate);
    rig.desk->PendingOrder_RegisterCustomer(customer);
    TrayItem* cake = MakeTrayItem(T::FoodCake_Chocolate);
    rig.desk->PendingOrder_AddPurchaseItemsOnTray({cake}, false);
    ASSERT_TRUE(Machine::Start(*player, rig.desk));
    Frames(3);
    ASSERT_EQ(player->PlayerStatus(), Status::Order_WaitDeliverOrder);
    auto* detector = rig.desk->PeekCustomerTray()->GetComponent<RecordingInputHandler3DClick>();
    ASSERT_NE(detector, nullptr);
    // Tapping the cake on the tray delivers it; as it is the one item there, the next frame moves
    // on to payment.
    detector->Click(cake->GetComponent<eng::Collider>());
    Frame();
    EXPECT_EQ(player->PlayerStatus(), Status::Checkout_WaitPayFromCustomer);
    // One cake taken costs 2.5; billing the two that were wanted would give 5.0.
    EXPECT_NEAR(rig.desk->PendingPaymentTotalPrice(), kCake, 0.001f);
}

}  // namespace
}  // namespace cafe::test
