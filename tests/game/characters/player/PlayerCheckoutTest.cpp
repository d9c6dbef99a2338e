/*
 * Exercises the player's cashier work: judging a payment, booking a correct one, taking over and
 * leaving a desk, and moving a customer's order forward. The tests bring desk, customer and player
 * into a starting state, drive the player through a forwarding struct, and read the outcome from
 * the player, the desk, the archive money and two recording doubles. The desk holds the pending
 * order and payment request between calls, and the customer is registered there before either is
 * added. Player statuses are often set directly to skip the stages that lead up to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerActionsKit.h"
#include "characters/CustomerRig.h"
#include "game/characters/links/IVQPfUIPaymentErrorMessage.h"
#include "game/core/helpers/AfxGlobal.h"

// Forwards to the player's underscore-named members so a test can run a single step of checkout.
// The tag type is declared in the argument list and needs no definition; using a different tag
// from other test files keeps the specialisations apart when they are linked into one binary.
template <>
struct eng::Designer<struct PlayerCheckoutTag> {
    using P = cafe::VQPfCharacterPlayer;
    static void Pay(P& p, cafe::DescriptorElement::VQPaymentType type, float value) {
        p._OnPaymentComplete(type, value);
    }
    static float Allowance(float total, float cash) {
        return P::_AllowableMaxChangeInCashPayment(total, cash);
    }
    static bool Start(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStartCashierDeskCheckout(d);
    }
    static bool Stop(P& p, cafe::VQPfCashierDeskBase* d) {
        return p._HandleInteractableActionStopCashierDeskCheckout(d);
    }
    static bool Accept(P& p) { return p._HandleInteractableActionAcceptOrder(); }
    static void Step(P& p) { p._UpdateForCheckout(); }
};

namespace cafe::test {
namespace {

using Checkout = eng::Designer<PlayerCheckoutTag>;
using Status = VQPfCharacterPlayer::VQPlayerStatus;
using Pay = DescriptorElement::VQPaymentType;

// Keeps the texts in order of arrival, so a test can check both how many messages a payment raised
// and what they said. The delay passed to HideErrorMessage is ignored and just the call is
// counted.
class RecordingPaymentBanner : public eng::Component, public IVQPfUIPaymentErrorMessage {
public:
    void ShowErrorMessage(const std::string& text) override { shown.push_back(text); }
    void HideErrorMessage(float) override { ++hides; }
    std::vector<std::string> shown;
    int hides = 0;
};

// Writes different kinds of booking call into one shared log, so a single vector comparison checks
// their order as well as their presence. The bool arguments of the sales and count calls are
// dropped and cannot be checked through the log.
class BookingDirector : public RecordingDirector {
public:
    void DailyReport_AddIncomeForSales(IT::VQRecipeType recipe, bool) override {
        log.push_back("sale " + std::to_string(int(recipe)));
    }
    void DailyReport_AddCustomerCount(bool) override { log.push_back("customer"); }
    void DailyReport_AddCustomerCarCount(bool) override { log.push_back("car"); }
    void AddCafeExpByCheckout(int n) override { log.push_back("exp " + std::to_string(n)); }
    void TryToAddPointForSpecialSkinEvent(int n) override { log.push_back("skin " + std::to_string(n)); }
    void TryToShowTargetIndicator(bool show) override {
        log.push_back(show ? "indicator on" : "indicator off");
    }
    std::vector<std::string> log;
};

// The player at a front desk with one customer registered there.
class PlayerCheckoutTest : public PlayerActionsTest {
protected:
    // The base set-up has to run first because it supplies the player, bar and hand that Wire
    // receives. Wire then gives the player the booking director, which is why later assertions
    // read its log.
    void SetUp() override {
        PlayerActionsTest::SetUp();
        RegisterTestTray(3);
        auto* links = eng::GameObject::Create("CheckoutLinks");
        booking = links->AddComponent<BookingDirector>();
        PlayerActions::Wire(*player, bar, booking, hand);
        paymentBanner = links->AddComponent<RecordingPaymentBanner>();
        IVQPfUIPaymentErrorMessage::SetInstance(paymentBanner);
        rig = BuildTestDesk();
        customerRig = BuildTestCustomer();
        customer = customerRig.customer;
        Frame();
    }
    // The payment banner is reached through a global instance, so it is cleared before the base
    // tears down; otherwise the pointer could outlive the component and reach the next test.
    void TearDown() override {
        IVQPfUIPaymentErrorMessage::SetInstance(nullptr);
        PlayerActionsTest::TearDown();
    }
    // The customer at the desk asks for `total`, handing over `cash`.
    void AskFor(Pay type, float total, float cash) {
        // Registers the customer before submitting the request, then points the player at the desk
        // and forces the waiting status, so the next call can be the payment itself with no
        // ordering steps before it.
        rig.desk->PendingOrder_RegisterCustomer(customer);
        rig.desk->PendingOrder_SubmitRequestPayment(total, type, cash);
        PlayerActions::Desk(*player, rig.desk);
        PlayerActions::Status(*player, Status::Checkout_WaitPaymentComplete);
    }
    void SetMoney(float money) { Archive()->Items().SetMoney(money); }

    BookingDirector* booking = nullptr;
    RecordingPaymentBanner* paymentBanner = nullptr;
    DeskRig rig;
    CustomerRig customerRig;
    // Shortcut to customerRig.customer, not a second customer; it is valid once SetUp has built
    // the rig.
    VQPfNPCCustomer* customer = nullptr;
};

TEST_F(PlayerCheckoutTest, PaymentsAreJudgedAgainstTheExactChangeAndTheAllowance) {
    // One payment attempt: value is what the player keys in, money is the till before it, and
    // earned is the expected difference in the till afterwards.
    struct Case {
        const char* name;
        Pay type;
        float total, cash, value, money;
        const char* error;  // null for a correct payment
        float earned;
    };
    // For cash, the change due is cash minus total and the till gains cash minus value. With total
    // 5 and cash 20, 15 is due: returning 15 earns 5, while returning 21.5 earns -1.5, taking the
    // till from 10 to 8.5. The below-zero case returns 12 on a total of 10, inside its allowance
    // of 13, yet is refused because 1 + 10 - 12 is -1. A card must match the total, and being a
    // cent low is already an error.
    const Case cases[] = {
        {"exact change", Pay::Cash, 5.f, 20.f, 15.f, 10.f, nullptr, 5.f},
        {"a cent short", Pay::Cash, 5.f, 20.f, 14.99f, 10.f, "TextPaymentNotEnough", 0.f},
        {"extra within the allowance", Pay::Cash, 5.f, 20.f, 21.5f, 10.f, nullptr, -1.5f},
        {"a cent past the allowance", Pay::Cash, 5.f, 20.f, 21.51f, 10.f, "TextPaymentTooHigh", 0.f},
        {"no change due, 30 back", Pay::Cash, 100.f, 100.f, 30.f, 50.f, nullptr, 70.f},
        {"no change due, past 30", Pay::Cash, 100.f, 100.f, 30.01f, 50.f, "TextPaymentTooHigh", 0.f},
        {"till would go below zero", Pay::Cash, 10.f, 10.f, 12.f, 1.f, "TextPaymentTooHigh", 0.f},
        {"card keyed right", Pay::CreditCard, 12.5f, 0.f, 12.5f, 0.f, nullptr, 12.5f},
        {"card keyed a cent low", Pay::CreditCard, 12.5f, 0.f, 12.49f, 0.f, "TextPaymentIncorrect", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one desk and customer. A refused payment leaves its request pending and
        // an accepted one leaves the customer marked as paid, so both are reset before the next
        // case registers again.
        rig.desk->ClearCustomer();
        rig.desk->PendingOrder_UnregisterCustomer(customer);
        customer->SetDidPaymentComplete(false);
        paymentBanner->shown.clear();
        SetMoney(c.money);
        AskFor(c.type, c.total, c.cash);
        Checkout::Pay(*player, c.type, c.value);
        if (c.error) {
            // This has to be an ASSERT, since the next line indexes the first message and would
            // read out of range if none had been shown.
            ASSERT_EQ(paymentBanner->shown.size(), 1u);
            EXPECT_EQ(paymentBanner->shown[0], Text(c.error));
            // A refused payment changes nothing: the player stays in the waiting status, the
            // customer is unpaid and the till is untouched, so the amount can be keyed in again.
            EXPECT_EQ(player->PlayerStatus(), Status::Checkout_WaitPaymentComplete);
            EXPECT_FALSE(customer->DidPaymentComplete());
            EXPECT_FLOAT_EQ(Archive()->Items().Money(), c.money);
        } else {
            EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
            EXPECT_TRUE(customer->DidPaymentComplete());
            // Compared with a tolerance because the till is reached through float sums such as 10
            // + 20 - 21.5.
            EXPECT_NEAR(Archive()->Items().Money(), c.money + c.earned, 0.001f);
            EXPECT_EQ(rig.desk->PendingPaymentType(), Pay::None);
        }
    }
}

TEST_F(PlayerCheckoutTest, ExtraChangeIsShownFormattedAndTheAllowanceFollowsTheTotal) {
    SetMoney(10.f);
    AskFor(Pay::Cash, 5.f, 20.f);
    Checkout::Pay(*player, Pay::Cash, 21.5f);
    const std::string pattern = Text("TextPaymentExtraChangeFormat");
    // Stops here if the placeholder is absent, because the replace below would throw when given
    // npos as its position.
    ASSERT_NE(pattern.find("{0}"), std::string::npos) << "the shipped text names the extra";
    ASSERT_EQ(paymentBanner->shown.size(), 1u);
    // The extra is what was returned beyond the change due: 21.5 - (20 - 5) = 6.5. It goes through
    // the price formatter so the expected text follows the same number format.
    const std::string extra = AfxGlobal::PriceToString(6.5f, false, false, true);
    std::string expected = pattern;
    expected.replace(pattern.find("{0}"), 3, extra);
    EXPECT_EQ(paymentBanner->shown[0], expected);
    // The three results fit the change due plus 1.3 times the total, with 30 as the limit when no
    // change is due: 0 + 13 = 13, then 65 held to 30, then 15 + 6.5 = 21.5.
    EXPECT_FLOAT_EQ(Checkout::Allowance(10.f, 10.f), 13.f);
    EXPECT_FLOAT_EQ(Checkout::Allowance(50.f, 50.f), 30.f);
    EXPECT_FLOAT_EQ(Checkout::Allowance(5.f, 20.f), 21.5f);
}

TEST_F(PlayerCheckoutTest, ACorrectPaymentBooksSalesThenMoneyThenTheChain) {
    SetMoney(0.f);
    customer->AddPurchasedRecipe(IT::VQRecipeType::CoffeeEspresso);
    AskFor(Pay::CreditCard, 3.f, 0.f);
    eng::EventBus::ClearRecorded();
    Checkout::Pay(*player, Pay::CreditCard, 3.f);
    // Comparing the whole log also rules out additional entries, such as a car count or a second
    // sale. The money is not part of this log and is checked separately below.
    const std::vector<std::string> expected = {
        "sale " + std::to_string(int(IT::VQRecipeType::CoffeeEspresso)), "customer", "exp 1", "skin 1"};
    EXPECT_EQ(booking->log, expected);
    EXPECT_EQ(booking->Count(VQTaskType::VQTask::Task_CheckoutCustomer), 1);
    EXPECT_FLOAT_EQ(Archive()->Items().Money(), 3.f);
    EXPECT_EQ(paymentBanner->hides, 1);
}

TEST_F(PlayerCheckoutTest, TakingOverAndLeavingTheDesk) {
    ASSERT_TRUE(Checkout::Start(*player, rig.desk));
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
    EXPECT_TRUE(player->IsOccupyingCashierDesk());
    EXPECT_EQ(rig.desk->OccupiedPlayer(), player);
    // Accept is refused outside its state, and without a customer it falls back to waiting.
    EXPECT_FALSE(Checkout::Accept(*player));
    PlayerActions::Status(*player, Status::Order_WaitAccptOrder);
    EXPECT_FALSE(Checkout::Accept(*player));
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);

    // Forces a status from the middle of an order to show that leaving the desk is accepted there
    // too and returns the player to Normal.
    PlayerActions::Status(*player, Status::Order_WaitIngredientMix);
    ASSERT_TRUE(Checkout::Stop(*player, rig.desk));
    EXPECT_EQ(player->PlayerStatus(), Status::Normal);
    EXPECT_FALSE(player->IsOccupyingCashierDesk());
    EXPECT_EQ(rig.desk->OccupiedPlayer(), nullptr);
    // The desk has already been given up, so a second stop is refused.
    EXPECT_FALSE(Checkout::Stop(*player, rig.desk));
    // The indicator goes off when the desk is taken and on again when it is left. Two entries in
    // total means the refused calls added none.
    const std::vector<std::string> indicator = {"indicator off", "indicator on"};
    EXPECT_EQ(booking->log, indicator);
}

TEST_F(PlayerCheckoutTest, ACustomerWithoutDrinksGoesStraightToTheTray) {
    // With no front recipes there is nothing to prepare, so a single step skips accepting and
    // mixing and lands on checking the whole order.
    customer->SetPurchaseFrontRecipes({});
    rig.desk->PendingOrder_RegisterCustomer(customer);
    ASSERT_TRUE(Checkout::Start(*player, rig.desk));
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_CheckAllOrder);
    // An empty tray keeps it waiting; goods on it make them tappable.
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_CheckAllOrder);
    rig.desk->PendingOrder_AddPurchaseItemsOnTray({MakeTrayItem(IT::VQType::None)}, false);
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitDeliverOrder);
}

TEST_F(PlayerCheckoutTest, APaidCustomerStillAtTheDeskHoldsTheWait) {
    customer->SetPurchaseFrontRecipes({IT::VQRecipeType::CoffeeEspresso});
    rig.desk->PendingOrder_RegisterCustomer(customer);
    // A customer who has paid but is still registered must not be served again, so the step leaves
    // the player waiting even though a drink is listed.
    customer->SetDidPaymentComplete(true);
    ASSERT_TRUE(Checkout::Start(*player, rig.desk));
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
    customer->SetDidPaymentComplete(false);
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);  // no order yet
    // Clearing the paid flag was not enough by itself; the order on the desk is what lets the next
    // step ask for acceptance.
    rig.desk->PendingOrder_MakeNewOrder(IT::VQRecipeType::CoffeeEspresso, 0);
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitAccptOrder);
    ASSERT_TRUE(Checkout::Accept(*player));
    EXPECT_EQ(player->PlayerStatus(), Status::Order_Start);
    // Accepting also records the recipe on the desk, not just a new player status.
    EXPECT_EQ(rig.desk->PendingOrder_AcceptedOrder(), IT::VQRecipeType::CoffeeEspresso);
}

// The delivery desk pays its dummy itself and tells the player; the next order is then served
// from its first step.
TEST_F(PlayerCheckoutTest, APaymentTheDeskCompletesLetsTheNextOrderBeServed) {
    customer->SetPurchaseFrontRecipes({IT::VQRecipeType::CoffeeEspresso});
    rig.desk->PendingOrder_RegisterCustomer(customer);
    ASSERT_TRUE(Checkout::Start(*player, rig.desk));
    rig.desk->PendingOrder_MakeNewOrder(IT::VQRecipeType::CoffeeEspresso, 0);
    // Both an order and a payment request are now pending. The step below picks the payment wait,
    // whereas the same order without a request leads to Order_WaitAccptOrder.
    rig.desk->PendingOrder_SubmitRequestPayment(3.f, Pay::CreditCard, 0.f);
    Checkout::Step(*player);
    ASSERT_EQ(player->PlayerStatus(), Status::Checkout_WaitPayFromCustomer);
    // The desk books it, clears its order and lets the customer go.
    player->NotifyPaymentComplement();
    rig.desk->ClearCustomer();
    rig.desk->PendingOrder_UnregisterCustomer(customer);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitCustomer);
    // A fresh customer avoids any paid flag or recipes left on the first one.
    CustomerRig nextRig = BuildTestCustomer();
    nextRig.customer->SetPurchaseFrontRecipes({IT::VQRecipeType::CoffeeEspresso});
    rig.desk->PendingOrder_RegisterCustomer(nextRig.customer);
    rig.desk->PendingOrder_MakeNewOrder(IT::VQRecipeType::CoffeeEspresso, 0);
    // One step has to be enough to reach acceptance, which shows that the player picks up the new
    // order and not the finished payment.
    Checkout::Step(*player);
    EXPECT_EQ(player->PlayerStatus(), Status::Order_WaitAccptOrder) << "not the old payment step";
    ASSERT_TRUE(Checkout::Accept(*player));
}

}  // namespace
}  // namespace cafe::test
