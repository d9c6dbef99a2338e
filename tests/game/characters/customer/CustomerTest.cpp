/*
 * Checks the cafe customer piece by piece: order lists, animation values, eating, the recipe
 * bubble, cash, tips, payment and the reset on return to the pool. Tests that need a body build a
 * rig or pop one from the pool, call its methods directly and read the result from the animator,
 * the desk or the customer itself, while the sums and list comparisons are static and need none.
 * Bubbles and trays come from the object pool, so their templates are registered in SetUp. Frames
 * are stepped only where time, the tree or the camera matters.
 */
#include <gtest/gtest.h>

#include "game/characters/bt/VQBTRegistry.h"

#include <cmath>

#include "characters/CustomerRig.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "game/characters/customer/VQPfChatDialogRecipe.h"
#include "game/characters/customer/VQPfNPCCustomerDummy.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/pool/ObjectPoolManager.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/vocabulary/VQTutorialID.h"
#include "world/DeskRig.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

using R = VQInteractableType::VQRecipeType;
using VQType = VQInteractableType::VQType;
using Pay = DescriptorElement::VQPaymentType;

class CustomerTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        test::RegisterTestBubble();
        test::RegisterTestTray(4);
    }
    // The animator holds two separate integers, one for the whole body and one for the upper body,
    // so a customer can walk and carry a tray at once. Tests read both to see that a request
    // changes only its own.
    int Value(eng::Animator* a) const { return a->GetInteger(VQAnimCustomer::IdAnimValue()); }
    int Upper(eng::Animator* a) const { return a->GetInteger(VQAnimCustomer::IdAnimUpperValue()); }
};

// A body put together on an active object (outside a build scope) wakes before its parts are
// set; sent out, it still takes its agent and tree and walks instead of standing at its spawn.
TEST_F(CustomerTest, ACustomerWhosePartsCameAfterItsAwakeWalksWhenSentOut) {
    VQBTRegistry::RegisterAll();  // the tree's task types, as the game registers them at start
    test::CustomerRigOptions options;
    options.withTree = true;
    options.awakeBeforeParts = true;
    auto rig = test::BuildTestCustomer(nullptr, options);
    ASSERT_NE(rig.agent, nullptr);
    ASSERT_NE(rig.tree, nullptr);
    EXPECT_EQ(rig.customer->NavAgent(), nullptr) << "its Awake found no parts";
    eng::Transform* from = test::RigPoint("From", nullptr, {0, 0, 0});
    eng::Transform* to = test::RigPoint("To", nullptr, {10, 0, 0});
    // StartMoving has to find the parts that Awake missed: the agent was null just above and must
    // now be the rig's own, with both agent and tree enabled.
    rig.customer->StartMoving(from, to);
    EXPECT_EQ(rig.customer->NavAgent(), rig.agent);
    EXPECT_EQ(rig.customer->BehaviorTree(), rig.tree);
    EXPECT_TRUE(rig.agent->enabled());
    EXPECT_TRUE(rig.tree->enabled());
    EXPECT_EQ(rig.customer->StartPoint(), from);
    EXPECT_EQ(rig.customer->ExitPoint(), to);
    // Enabling the tree is not the same as running it; its state is checked only after two frames
    // have given it a chance to start.
    Frame();
    Frame();
    EXPECT_EQ(rig.tree->state(), eng::bt::BehaviorTree::State::Running) << "the tree started with the walk";
}

TEST_F(CustomerTest, DrinkOrdersReportCompletionByIndex) {
    auto rig = test::BuildTestCustomer();
    VQPfNPCCustomer* c = rig.customer;
    EXPECT_TRUE(c->FrontRecipe_IsAllCompleted()) << "no drink at all is all done";
    // Completion is recorded per index, so with two drinks the order counts as done only when both
    // 0 and 1 have been reported.
    c->SetPurchaseFrontRecipes({R::CoffeeLatte, R::JuiceOrange});
    c->FrontRecipe_SetComplete(0);
    EXPECT_FALSE(c->FrontRecipe_IsAllCompleted());
    c->FrontRecipe_SetComplete(1);
    EXPECT_TRUE(c->FrontRecipe_IsAllCompleted());
    c->SetCurrentFrontRecipe(1);
    EXPECT_EQ(c->FrontRecipe_GetCurrentRecipe(), R::JuiceOrange);
    // With two drinks the valid indexes are 0 and 1. One past the end and -1 both have to give
    // None instead of reading outside the list.
    c->SetCurrentFrontRecipe(2);
    EXPECT_EQ(c->FrontRecipe_GetCurrentRecipe(), R::None);
    c->SetCurrentFrontRecipe(-1);
    EXPECT_EQ(c->FrontRecipe_GetCurrentRecipe(), R::None);
}

TEST_F(CustomerTest, TheSameDrinksInAnotherOrderAreTheSameOrder) {
    using L = VQPfNPCCustomer::RecipeList;
    // The rows cover reordered lists, one differing drink, different lengths and two empty lists.
    // The last is not a match: customers who order nothing do not share an order.
    struct Case {
        L a, b;
        bool same;
    } cases[] = {
        {{R::CoffeeLatte, R::JuiceOrange}, {R::JuiceOrange, R::CoffeeLatte}, true},
        {{R::CoffeeLatte, R::JuiceOrange}, {R::CoffeeLatte, R::JuiceApple}, false},
        {{R::CoffeeLatte}, {R::CoffeeLatte, R::JuiceApple}, false},
        {{}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQPfNPCCustomer::IsSameRecipes(&c.a, &c.b), c.same);
    // A missing list matches nothing, even when the other one is filled.
    EXPECT_FALSE(VQPfNPCCustomer::IsSameRecipes(nullptr, &cases[0].b));
}

TEST_F(CustomerTest, PickUpPoseFollowsTheItemsHeight) {
    auto rig = test::BuildTestCustomer();
    struct Case {
        float y;
        int value;
    } cases[] = {{0.79f, 13}, {0.8f, 12}, {1.2f, 12}, {1.21f, 11}};
    // Both limits belong to the middle pose: 0.8 and 1.2 give 12, while 0.79 falls to the low pose
    // 13 and 1.21 rises to the high pose 11.
    for (const auto& c : cases) {
        rig.customer->InvokeAnimPickUp({0, c.y, 0});
        EXPECT_EQ(Value(rig.animator), c.value) << c.y;
    }
}

TEST_F(CustomerTest, APaymentTriggerAfterAnotherLeavesOnlyItselfSet) {
    auto rig = test::BuildTestCustomer();
    const int success = VQAnimCustomer::IdTriggerPaymentSuccess();
    const int fail = VQAnimCustomer::IdTriggerPaymentFail();
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_Walk);
    // No frame runs between the two payment requests, so the animator has no chance to consume the
    // first trigger. The second request has to clear it, or both would be pending together.
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Fail);
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_Payment_Success);
    EXPECT_TRUE(rig.animator->GetBool(success));
    EXPECT_FALSE(rig.animator->GetBool(fail));
    // The earlier walk had set this to 2; a payment request puts it back to 0.
    EXPECT_EQ(Value(rig.animator), 0);

    // Holding writes the upper-body value only, which is why the walk that follows can set the
    // body to 2 and leave the 1 in place.
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_Upper_Holding);
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_Walk);
    EXPECT_EQ(Value(rig.animator), 2);
    EXPECT_EQ(Upper(rig.animator), 1) << "walking keeps the tray pose";
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_IdleSitDown);
    EXPECT_EQ(Value(rig.animator), 4) << "the seated request plays the sit-down";
    // Neither request may write anything, so the 4 from sitting down has to survive both.
    rig.customer->InvokeAnim(VQNPCAnimType::Customer_Drive_Idle);
    rig.customer->InvokeAnim(VQNPCAnimType::Staff_Walk);
    EXPECT_EQ(Value(rig.animator), 4) << "driver and staff requests are not the customer's";
}

TEST_F(CustomerTest, EatingTakesOneItemAtATimeAndCupsGoToTheDrinkingHand) {
    auto rig = test::BuildTestCustomer();
    auto* cup = test::MakeTrayItem(VQType::CustomerCupCoffee);
    auto* cake = test::MakeTrayItem(VQType::FoodCake_Chocolate);
    // A push succeeds only while nothing is being eaten. The cup goes in, the cake is refused and
    // the cup stays current; once PopupEatingFood has handed the cup back, the same cake is
    // accepted. The item type selects both hand and pose: 12 for the cup, 11 for the cake.
    ASSERT_TRUE(rig.customer->PushEatingFood(cup, true));
    EXPECT_EQ(Upper(rig.animator), 12);
    EXPECT_EQ(cup->transform()->parent()->gameObject()->name(), "Drink");
    EXPECT_FALSE(rig.customer->PushEatingFood(cake, true));
    EXPECT_EQ(rig.customer->CurrentEatingFood(), cup);
    EXPECT_EQ(rig.customer->PopupEatingFood(), cup);
    ASSERT_TRUE(rig.customer->PushEatingFood(cake, true));
    EXPECT_EQ(Upper(rig.animator), 11);
    EXPECT_EQ(cake->transform()->parent()->gameObject()->name(), "Food");
}

TEST_F(CustomerTest, APooledCustomerComesBackWithNothingFromItsLastVisit) {
    const auto type = VQObjectPoolItemType::VQPfNPCCustomer1;
    // The template has to be known before the pool is asked for this type.
    test::RegisterTestCustomerTemplate(type);
    ObjectPoolManager* pool = services->ObjectPool();
    auto* c = pool->PopupObject<VQPfNPCCustomer>(type, nullptr);
    ASSERT_NE(c, nullptr);
    // From here on the customer is given a value for everything that must not survive: lists,
    // indexes, completion, payment, tray, bubble and a held item. State added to the customer
    // later needs a line here and a matching check below.
    c->SetPurchaseRecipes(
        std::make_shared<VQPfNPCCustomer::RecipeList>(VQPfNPCCustomer::RecipeList{R::CakeChocolate}));
    c->SetPurchaseFrontRecipes({R::CoffeeEspresso});
    c->SetCurrentRecipe(1);
    c->SetCurrentTableChairIndex(2);
    c->FrontRecipe_SetComplete(0);
    c->AddPurchasedRecipe(R::CoffeeEspresso);
    c->SetDidPaymentComplete(true);
    auto* tray = pool->PopupObject<VQPfCustomerTray>(VQObjectPoolItemType::VQPfCustomerTray, nullptr);
    ASSERT_TRUE(c->PushCustomerTray(tray));
    c->ShowChatDialogRecipeWith(R::CoffeeEspresso);
    ASSERT_NE(c->ChatDialogRecipe(), nullptr);
    auto* item = test::MakeTrayItem(VQType::FoodCake_Chocolate);
    c->PurchaseStockItem(item, R::CakeChocolate, true);
    // Kept across the return to the pool in order to look at the old list itself. Had the reset
    // made a new list, this one would still contain the cake.
    const auto shared = c->PurchaseRecipes();

    c->DestroySelf(0, 0);
    ASSERT_TRUE(c->IsObjectPooled());
    EXPECT_TRUE(tray->IsObjectPooled());
    auto* again = pool->PopupObject<VQPfNPCCustomer>(type, nullptr);
    // Getting the same object back is what gives the checks below their meaning, since a newly
    // built customer would pass them without any reset.
    ASSERT_EQ(again, c);
    EXPECT_TRUE(c->PurchaseRecipes()->empty());
    EXPECT_TRUE(shared->empty()) << "the list the tree shares is emptied, not replaced";
    EXPECT_TRUE(c->PurchaseFrontRecipes().empty());
    EXPECT_EQ(c->CurrentRecipe(), 0);
    // Not every field goes back to zero: no chair is -1, whereas the recipe index starts at 0.
    EXPECT_EQ(c->CurrentTableChairIndex(), -1);
    EXPECT_FALSE(c->FrontRecipe_IsCompleted(0));
    EXPECT_TRUE(c->GetAllPurchasedRecipes().empty());
    EXPECT_FALSE(c->DidPaymentComplete());
    EXPECT_EQ(c->CustomerTray(), nullptr);
    EXPECT_EQ(c->ChatDialogRecipe(), nullptr);
    EXPECT_EQ(c->InventoryManager()->GetInteractableObjectCount(), 0);
    EXPECT_EQ(c->CurrentStatus(), VQCustomerStatus::Stroll);
    // Back from the pool the customer stays idle, with its agent off and its tree stopped;
    // StartMoving is what turns them on.
    EXPECT_FALSE(c->NavAgent()->enabled());
    EXPECT_EQ(c->BehaviorTree()->state(), eng::bt::BehaviorTree::State::Stopped);
}

TEST_F(CustomerTest, ABubbleHidesItselfOnceAfterItsTimeAndAReshowRestartsIt) {
    auto rig = test::BuildTestCustomer();
    rig.customer->ShowChatDialogRecipeWith(R::CoffeeEspresso);
    VQPfChatDialogRecipe* bubble = rig.customer->ChatDialogRecipe();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform()->localPosition(), (eng::Vector3{0.3f, 1.4f, 0}));
    // Frames are 1/60 s here, so this is 2 s, short of the bubble's display time, and the second
    // show finds it still up.
    Frames(120);
    rig.customer->ShowChatDialogRecipeWith(R::CoffeeLatte);
    EXPECT_EQ(rig.customer->ChatDialogRecipe(), bubble) << "a second call reuses the bubble";
    // 2.5 s after the second show. Had the reshow not restarted the time, the bubble would have
    // gone about 1 s after it, roughly 3 s from the first.
    Frames(150);
    EXPECT_FALSE(bubble->IsObjectPooled()) << "4.5 s after the first show, 2.5 s after the second";
    // 190 frames after the second show, about 3.2 s, so the display time has run out.
    Frames(40);
    EXPECT_TRUE(bubble->IsObjectPooled());
    EXPECT_EQ(rig.customer->ChatDialogRecipe(), nullptr);

    int exits = 0;
    bubble = services->ObjectPool()->PopupObject<VQPfChatDialogRecipe>(
        VQObjectPoolItemType::VQPfChatDialogRecipe, nullptr);
    bubble->ShowChatDialogWith(
        R::CoffeeEspresso, [&exits] { ++exits; }, 0.f);
    // About 6.7 s, more than twice the usual display time, to show that a duration of 0 means no
    // limit rather than an immediate end.
    Frames(400);
    EXPECT_FALSE(bubble->IsObjectPooled()) << "no duration: it stays until its owner hides it";
    EXPECT_EQ(exits, 0);
    // Showing the same bubble again with a limit replaces the unlimited one. The callback must
    // fire once in the 3.3 s that follow, not once for each show.
    bubble->ShowChatDialogWith(
        R::CoffeeEspresso, [&exits] { ++exits; }, 3.f);
    Frames(200);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(bubble->IsObjectPooled());
}

TEST_F(CustomerTest, TheBubbleTurnsToTheCameraWithoutTilting) {
    auto* camGo = eng::GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 5, 10});
    camGo->SetTag(eng::Tags::kMainCamera);
    camGo->AddComponent<eng::Camera>();
    MyHelper::ResetCamera();
    auto* bubble = services->ObjectPool()->PopupObject<VQPfChatDialogRecipe>(
        VQObjectPoolItemType::VQPfChatDialogRecipe, nullptr);
    // The camera is 3.6 m higher and 10 m away along z. Facing it directly would give a forward y
    // of about 0.34; with the height ignored the direction is exactly (0, 0, 1).
    bubble->transform()->SetPosition({0, 1.4f, 0});
    Frame();
    const eng::Vector3 f = bubble->transform()->forward();
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_NEAR(f.z, 1, 1e-4f);
}

TEST_F(CustomerTest, BanknotesAreTheSmallestNotesThatCoverTheTotal) {
    using V = std::vector<float>;
    // Up to 100 the candidates are those notes of 20, 50 and 100 that cover the total, an exact
    // match included. Above 100 there is a single candidate, the total rounded up to the next
    // hundred: 100.01 gives 200 and 250 gives 300.
    struct Case {
        float total;
        V notes;
    } cases[] = {{20, {20, 50, 100}}, {20.01f, {50, 100}}, {100, {100}},
                 {100.01f, {200}},    {250, {300}},        {300, {300}}};
    for (const auto& c : cases)
        EXPECT_EQ(VQPfNPCCustomer::BanknoteCandidates(c.total), c.notes) << c.total;
    // The second argument is the share paid on top: 12.34 times 1.5 is 18.51.
    EXPECT_FLOAT_EQ(VQPfNPCCustomer::OverpaidCash(12.34f, 0.5f), 18.51f);
    // A fixed seed makes the random choices repeat from run to run. The totals lie below the
    // smallest note, between two notes and above 100, with 50 draws each; whatever is chosen has
    // to cover the total and come out in whole cents.
    eng::Random::InitState(11);
    for (float total : {4.5f, 27.3f, 180.f}) {
        for (int i = 0; i < 50; ++i) {
            const float cash = VQPfNPCCustomer::ChooseCashAmount(total);
            EXPECT_GE(cash, total);
            EXPECT_NEAR(cash * 100.f, std::round(cash * 100.f), 1e-2f);
        }
    }
}

TEST_F(CustomerTest, DecorationBonusesKeepTipsInWholeCents) {
    EXPECT_FLOAT_EQ(VQPfNPCCustomer::ApplyTipBonus(3.f, 0.1f), 3.3f);
    EXPECT_FLOAT_EQ(VQPfNPCCustomer::ApplyTipBonus(6.f, 0.1f), 6.6f);
    EXPECT_FLOAT_EQ(VQPfNPCCustomer::ApplyTipBonus(1.3f, 0.f), 1.3f);
    // 1.3 times 1.15 is 1.495, which is not a whole number of cents, so it must be rounded. The
    // check accepts either neighbour, 1.49 or 1.50.
    const float odd = VQPfNPCCustomer::ApplyTipBonus(1.3f, 0.15f);
    EXPECT_NEAR(odd * 100.f, std::round(odd * 100.f), 1e-3f) << odd;
}

TEST_F(CustomerTest, CheckoutTutorialsChooseTheMethodShownLessOften) {
    // The result is the chance of paying by card: 1 when cash has been shown more often, 0 when
    // card has, and -1 for no preference when the counts are equal.
    struct Case {
        int cash, card;
        float probability;
    } cases[] = {{3, 3, -1}, {3, 1, 1}, {1, 3, 0}, {1, 1, -1}, {1, 0, 1}, {0, 2, 0}};
    auto& record = services->Archive()->Tutorial();
    for (const auto& c : cases) {
        const int cashNow =
            record.GetTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Cash));
        const int cardNow =
            record.GetTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Card));
        // The record can only be added to, so each case adds the difference from the current
        // count, which may be negative: going from 3/3 to 3/1 adds -2 to card.
        record.AddTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Cash),
                                                 c.cash - cashNow);
        record.AddTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Card),
                                                 c.card - cardNow);
        EXPECT_FLOAT_EQ(VQPfNPCCustomer::_TryToCheckCreditCardPayment(), c.probability)
            << c.cash << "/" << c.card;
    }
}

TEST_F(CustomerTest, APaymentRequestShowsTheTokenAndTellsTheDesk) {
    auto desk = test::BuildTestDesk();
    auto rig = test::BuildTestCustomer();
    auto& record = services->Archive()->Tutorial();
    // One cash showing puts card behind, as in the 1/0 case above, so the method is certain and
    // the checks below do not depend on chance.
    record.AddTutorialShowCountForTutorialID(int(VQTutorialID::TutorialID::Checkout_Cash), 1);
    rig.customer->RequestPayment(30.f, desk.desk, true);
    // For a total of 30 the desk tip is a tenth and the table tip a fifth. Both are fixed when
    // payment is requested, before it is completed.
    EXPECT_FLOAT_EQ(rig.customer->TipOnCashierDesk(), 3.f);
    EXPECT_FLOAT_EQ(rig.customer->TipOnTable(), 6.f);
    EXPECT_EQ(desk.desk->PendingPaymentType(), Pay::CreditCard) << "the card tutorial is behind";
    EXPECT_FLOAT_EQ(desk.desk->PendingPaymentTotalPrice(), 30.f);
    EXPECT_EQ(rig.token->GetPaymentMethod(), Pay::CreditCard);
    EXPECT_TRUE(rig.token->IsVisible());
    EXPECT_EQ(Value(rig.animator), 6) << "holding the token out";
    rig.customer->SetDidPaymentComplete(true);
    EXPECT_FALSE(rig.token->IsVisible()) << "paying puts the token away";
}

TEST_F(CustomerTest, TheDeskTipIsGivenOnceAndOnlyIntoAVisibleTipBox) {
    auto desk = test::BuildTestDesk();
    // Tips are stored per desk type, so the box is tied to the type that the final check reads.
    desk.tipBox->SetConnectedCashierDesk(VQType::CashierDesk_FrontDesk2);
    auto rig = test::BuildTestCustomer();
    rig.customer->RequestPayment(30.f, desk.desk, true);
    desk.tipBox->gameObject()->SetActive(false);
    rig.customer->TryToLeaveCashierDeskTip(desk.desk, true);
    // A hidden box leaves the tip unhandled rather than lost, so a later attempt can still give
    // it.
    EXPECT_FALSE(rig.customer->TipOnCashierDeskHandled());
    desk.tipBox->gameObject()->SetActive(true);
    rig.customer->TryToLeaveCashierDeskTip(desk.desk, true);
    // The repeated call must add nothing: the box ends with 3, the tip on 30, and not with 6.
    rig.customer->TryToLeaveCashierDeskTip(desk.desk, true);
    EXPECT_TRUE(rig.customer->TipOnCashierDeskHandled());
    EXPECT_FLOAT_EQ(Cafe()->TipBox().GetTip(VQType::CashierDesk_FrontDesk2), 3.f);
}

TEST_F(CustomerTest, TheDeliveryDesksCustomerPaysThroughTheDeskWithoutShowingAnything) {
    auto desk = test::BuildTestDesk();
    auto* go = eng::GameObject::Create("Dummy");
    go->AddComponent<VQPfNPCHandManager>();
    auto* dummy = go->AddComponent<VQPfNPCCustomerDummy>();
    dummy->SetPurchaseFrontRecipes({R::CoffeeLatte});
    dummy->FrontRecipe_SetComplete(0);
    dummy->ShowChatDialogRecipeWith(R::CoffeeLatte);
    EXPECT_EQ(dummy->ChatDialogRecipe(), nullptr);
    EXPECT_EQ(dummy->GetParentHandOfPaymentMethod(), go->transform());
    dummy->RequestPayment(12.f, desk.desk, true);
    // No tutorial count is set here, so either method may be chosen; the test asks only that the
    // desk received one.
    EXPECT_NE(desk.desk->PendingPaymentType(), Pay::None);
    EXPECT_FLOAT_EQ(desk.desk->PendingPaymentTotalPrice(), 12.f);
    // Cleanup is called through the dummy's interface and has to clear the drinks, their
    // completion marks and the tip, leaving nothing of this order for the next.
    static_cast<IVQPfNPCCustomerDummy*>(dummy)->Cleanup();
    EXPECT_TRUE(dummy->PurchaseFrontRecipes().empty());
    EXPECT_FALSE(dummy->FrontRecipe_IsCompleted(0));
    EXPECT_FLOAT_EQ(dummy->TipOnTable(), 0.f);
}

}  // namespace
}  // namespace cafe
