/*
 * Drives a cashier desk built by the test rig through its checkout, then the POS terminal and the
 * tip box that belong to it. The desk holds one customer at a time, and its tray, pending order,
 * ingredient index and payment all hang off that customer, so most tests register one first. Calls
 * go to the desk, while results are read back from its getters, the tray, the terminal's labels
 * and models, or the object pool. Flights and flickers need simulated frames to pass before they
 * can be checked, whereas amounts and colours set by a call are read at once.
 */
#include <gtest/gtest.h>

#include "world/DeskRig.h"
#include "game/core/helpers/AfxGlobal.h"
#include "engine/physics/Collider.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/world/delivery/VQPfPosDeviceDelivery.h"

namespace cafe::test {
namespace {

using R = VQInteractableType::VQRecipeType;
using Pay = DescriptorElement::VQPaymentType;

class DeskTest : public WorldTest {
protected:
    // The pooled prefabs are registered before the desk is built and before a test pops a tray, a
    // trash tray or a money note. The tray gets four place points, a number the overflow test
    // depends on.
    void SetUp() override {
        WorldTest::SetUp();
        RegisterTestTray(4);
        RegisterTestTrayTrash();
        RegisterTestMoney();
        rig = BuildTestDesk();
        Frame();
    }
    // The object name is shared by all customers made here; what tells them apart is the id and
    // the pointer.
    RecordingNPCCustomer* Customer(uint64_t id) {
        auto* go = eng::GameObject::Create("Customer");
        auto* c = go->AddComponent<RecordingNPCCustomer>();
        c->SetID(id);
        return c;
    }
    DeskRig rig;
};

// Walks one desk through a refused second customer, ClearCustomer and Cleanup. The two resets
// differ: ClearCustomer wipes order and payment but leaves the desk taken, while Cleanup frees the
// desk but leaves the accepted order.
TEST_F(DeskTest, OneCustomerAtATimeAndTheTrayFollowsRegistrationAndCleanup) {
    VQPfCashierDeskBase* desk = rig.desk;
    auto* first = Customer(1);
    auto* second = Customer(2);
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(first));
    VQPfCustomerTray* tray = desk->PeekCustomerTray();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->transform()->parent(), rig.trayPoint);
    EXPECT_TRUE(desk->PendingOrder_MakeNewOrder(R::JuiceOrange, 0));

    // Registration is refused whenever the desk is taken, even for the customer who already holds
    // it, so it cannot be repeated harmlessly to get a true. The checks below show that a refusal
    // leaves customer, tray and order as they were.
    EXPECT_FALSE(desk->PendingOrder_RegisterCustomer(second));
    EXPECT_FALSE(desk->PendingOrder_RegisterCustomer(first));
    EXPECT_FALSE(desk->PendingOrder_UnregisterCustomer(second));
    EXPECT_EQ(desk->PendingCustomer(), first);
    EXPECT_EQ(desk->PeekCustomerTray(), tray);
    EXPECT_EQ(desk->PendingOrder(), R::JuiceOrange);

    // Clearing ends the order but keeps the customer and its tray.
    desk->SetPendingOrder_AcceptedOrder(R::JuiceOrange);
    desk->PendingOrder_SubmitRequestPayment(7.35f, Pay::Cash, 10);
    desk->ClearCustomer();
    EXPECT_EQ(desk->PendingCustomer(), first);
    EXPECT_EQ(desk->PeekCustomerTray(), tray);
    EXPECT_EQ(desk->PendingOrder(), R::None);
    EXPECT_EQ(desk->PendingOrder_AcceptedOrder(), R::None);
    EXPECT_EQ(desk->PendingPaymentType(), Pay::None);
    // The desk still counts as taken after ClearCustomer, so the second customer has to wait for
    // Cleanup or an unregister.
    EXPECT_FALSE(desk->PendingOrder_RegisterCustomer(second));

    // Clean-up drops customer and tray but keeps the accepted order.
    desk->SetPendingOrder_AcceptedOrder(R::CoffeeLatte);
    desk->Cleanup();
    EXPECT_EQ(desk->PendingCustomer(), nullptr);
    EXPECT_EQ(desk->PeekCustomerTray(), nullptr);
    // The tray pointer is still usable here because the tray went back to its pool and was not
    // destroyed.
    EXPECT_TRUE(tray->IsObjectPooled());
    EXPECT_EQ(desk->PendingOrder_AcceptedOrder(), R::CoffeeLatte);
    EXPECT_TRUE(desk->PendingOrder_RegisterCustomer(second));
}

// Unregistering resets more than Cleanup does, since the accepted order goes too. Each field is
// first given a value other than its default, so the None, 0 and -1 read later can come only from
// a reset.
TEST_F(DeskTest, ACustomerWhoLeavesTakesItsOrderAndPaymentWithIt) {
    VQPfCashierDeskBase* desk = rig.desk;
    auto* gaveUp = Customer(1);
    auto* next = Customer(2);
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(gaveUp));
    desk->PendingOrder_MakeNewOrder(R::CoffeeLatte, 1);
    desk->SetPendingOrder_AcceptedOrder(R::CoffeeLatte);
    desk->SetPendingIngredientIndex(2);
    desk->PendingOrder_SubmitRequestPayment(2.f, Pay::Cash, 5.f);

    ASSERT_TRUE(desk->PendingOrder_UnregisterCustomer(gaveUp));
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(next));
    // The next customer finds nothing of the first one's checkout.
    EXPECT_EQ(desk->PendingPaymentType(), Pay::None);
    EXPECT_EQ(desk->PendingPaymentTotalPrice(), 0.f);
    EXPECT_EQ(desk->PendingPaymentCash(), 0.f);
    EXPECT_EQ(desk->PendingOrder(), R::None);
    // The empty index is -1 because 0 is a real one: an order at index 0 is accepted elsewhere in
    // these tests.
    EXPECT_EQ(desk->PendingOrderIndex(), -1);
    EXPECT_EQ(desk->PendingOrder_AcceptedOrder(), R::None);
    EXPECT_EQ(desk->PendingIngredientIndex(), -1);
    // Another customer's leaving changes nothing.
    desk->PendingOrder_SubmitRequestPayment(3.f, Pay::CreditCard, 0.f);
    // The first customer no longer holds the desk, so its second unregister is refused and the
    // card payment of the next customer survives.
    EXPECT_FALSE(desk->PendingOrder_UnregisterCustomer(gaveUp));
    EXPECT_EQ(desk->PendingPaymentType(), Pay::CreditCard);
}

TEST_F(DeskTest, NewOrdersAreRefusedForNoneAndForTheSameRecipeAtTheSameIndex) {
    struct Case {
        R recipe;
        int index;
        bool accepted;
    };
    // The cases share one desk and build on each other, so their order matters. JuiceOrange at 0
    // is accepted once and then refused as a repeat; changing just the index to 1, or just the
    // recipe to CoffeeLatte, is enough to be accepted again.
    const Case cases[] = {
        {R::None, 0, false},         {R::JuiceOrange, 0, true}, {R::JuiceOrange, 0, false},
        {R::JuiceOrange, 1, true},   {R::CoffeeLatte, 1, true}, {R::CoffeeLatte, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rig.desk->PendingOrder_MakeNewOrder(c.recipe, c.index), c.accepted)
            << int(c.recipe) << " at " << c.index;
    }
    // The last accepted order was CoffeeLatte at 1, and the refused repeat after it leaves that
    // index standing.
    EXPECT_EQ(rig.desk->PendingOrderIndex(), 1);
}

// Offers five items to a tray with four place points. Items 0 to 3 are parented to _placePoint0 to
// _placePoint3 in list order, and item 4 is returned to its pool once.
TEST_F(DeskTest, TrayItemsGoOnInOrderAndAnOverflowGoesBackToThePool) {
    ASSERT_TRUE(rig.desk->PendingOrder_RegisterCustomer(Customer(1)));
    // An empty list answers false, even with a customer and tray present.
    EXPECT_FALSE(rig.desk->PendingOrder_AddPurchaseItemsOnTray({}, false));
    std::vector<VQPfInteractableObjectBase*> items;
    for (int i = 0; i < 5; ++i) items.push_back(MakeTrayItem(VQType::FoodCake_Cheese));
    // The answer is true although one item did not fit, so a caller cannot use it to detect
    // overflow.
    EXPECT_TRUE(rig.desk->PendingOrder_AddPurchaseItemsOnTray(items, false));
    VQPfCustomerTray* tray = rig.desk->PeekCustomerTray();
    EXPECT_EQ(tray->PeekAllFoods().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[size_t(i)]->transform()->parent()->gameObject()->name(),
                  "_placePoint" + std::to_string(i));
    }
    EXPECT_EQ(static_cast<TrayItem*>(items[4])->returns, 1);
    EXPECT_TRUE(rig.desk->PendingOrder_IsTrayHasStocks());
}

TEST_F(DeskTest, OnlyTapsOnTheTraysOwnItemsCount) {
    ASSERT_TRUE(rig.desk->PendingOrder_RegisterCustomer(Customer(1)));
    TrayItem* cake = MakeTrayItem(VQType::FoodCake_Cheese);
    TrayItem* stranger = MakeTrayItem(VQType::FoodCake_Chocolate);
    rig.desk->PendingOrder_AddPurchaseItemsOnTray({cake}, false);
    auto* detector = rig.desk->PeekCustomerTray()->GetComponent<RecordingInputHandler3DClick>();
    ASSERT_NE(detector, nullptr);
    EXPECT_FALSE(detector->Click(cake->GetComponent<eng::Collider>()));  // off until the tap step
    // Turning the items interactable is what lets the tray's click handler react; the same click
    // on the cake was refused just before.
    ASSERT_TRUE(rig.desk->PendingOrder_MakeTrayItemsInteractable(true));
    // The second cake was never put on the tray, so tapping it must not set the clicked flag that
    // the checkout waits on.
    detector->Click(stranger->GetComponent<eng::Collider>());
    EXPECT_FALSE(rig.desk->PendingOrder_IsTrayItemClicked());
    detector->Click(cake->GetComponent<eng::Collider>());
    EXPECT_TRUE(rig.desk->PendingOrder_IsTrayItemClicked());
}

TEST_F(DeskTest, RandomFoodSkipsProductItems) {
    ASSERT_TRUE(rig.desk->PendingOrder_RegisterCustomer(Customer(1)));
    TrayItem* mug = MakeTrayItem(VQType::ItemMug_Mug);
    rig.desk->PendingOrder_AddPurchaseItemsOnTray({mug}, false);
    VQPfCustomerTray* tray = rig.desk->PeekCustomerTray();
    // Null here means that no food is left, not that the tray is empty: the mug is still on it.
    EXPECT_EQ(tray->PopupRandomFood(), nullptr);
    EXPECT_TRUE(tray->HasItems());
    TrayItem* cake = MakeTrayItem(VQType::FoodCake_Cheese);
    tray->PushItem(cake, false);
    EXPECT_EQ(tray->PopupRandomFood(), cake);
    // The popped cake has left the tray. The mug is still listed, so PeekAllFoods also returns
    // items that PopupRandomFood passes over.
    EXPECT_EQ(tray->PeekAllFoods(), std::vector<VQPfInteractableObjectBase*>{mug});
}

TEST_F(DeskTest, TheTrayHintShowsThreeTimesAndTheTrashHintOnce) {
    auto taps = [] { return int(eng::FindObjectsOfType<RecordingTutorialTap>().size()); };
    for (int i = 0; i < 5; ++i) {
        // Cleanup frees the desk from the previous round, without which the next registration
        // would be refused. The hint count has to outlive it, or all five rounds would show a
        // hint.
        rig.desk->Cleanup();
        ASSERT_TRUE(rig.desk->PendingOrder_RegisterCustomer(Customer(uint64_t(i + 1))));
        rig.desk->TryToShowTutorialHandForTapTray();
    }
    EXPECT_EQ(taps(), 3);
    auto* trash = services->ObjectPool()->PopupObject<VQPfCustomerTrayTrash>(
        VQObjectPoolItemType::VQPfCustomerTrayTrash, nullptr);
    ASSERT_NE(trash, nullptr);
    // The first request shows a hint and the clear removes it, so the total falls back to the
    // three tray hints. If the second request were granted, the count below would be 4.
    trash->TryToShowTutorialHandForClick();
    trash->TryToClearTutorialHandForClick();
    Frame();
    trash->TryToShowTutorialHandForClick();
    EXPECT_EQ(taps(), 3);
    EXPECT_EQ(services->Archive()->Tutorial().GetTutorialShowCountForTutorialID(402), 1);
}

TEST_F(DeskTest, TheCashModelShowsFromTheFirstCent) {
    auto* trash = services->ObjectPool()->PopupObject<VQPfCustomerTrayTrash>(
        VQObjectPoolItemType::VQPfCustomerTrayTrash, nullptr);
    ASSERT_NE(trash, nullptr);
    eng::GameObject* cash = trash->transform()->Find("_rootCash")->gameObject();
    // One cent is the smallest tip that can be paid, so the model must not depend on a rounded or
    // whole amount.
    trash->SetCashTip(0.01f);
    EXPECT_TRUE(cash->activeSelf());
    trash->SetCashTip(0);
    EXPECT_FALSE(cash->activeSelf());
}

// --- POS terminal ---

TEST_F(DeskTest, CashShowsTheChangeInYellowAndTheCountedChangeGreenOnlyWhenItMatches) {
    auto& s = rig.pos.parts;
    rig.pos.pos->SetPaymentMethod(Pay::Cash, 7.35f, 10, nullptr);
    EXPECT_FLOAT_EQ(rig.pos.pos->CashChange(), 2.65f);
    // Expected texts go through the same formatter and flags as the terminal, so the test pins
    // colour and amount but not how a price is written.
    const auto price = [](float v) { return AfxGlobal::PriceToString(v, false, true, true); };
    EXPECT_EQ(s.change->text(), "<#ffff00>" + price(2.65f) + "</color>");
    EXPECT_EQ(s.total1->text(), s.total2->text());
    EXPECT_TRUE(s.cash->activeSelf());
    EXPECT_FALSE(s.card->activeSelf());
    EXPECT_FALSE(s.waiting->activeSelf());
    // The change due is 10 - 7.35 = 2.65. Counting out 2.65 turns the label green, and being five
    // cents short at 2.60 turns it red.
    rig.pos.pos->SetPaymentCashGiving(2.65f);
    EXPECT_EQ(s.giving->text(), "<#00ff00>" + price(2.65f) + "</color>");
    rig.pos.pos->SetPaymentCashGiving(2.60f);
    EXPECT_EQ(s.giving->text(), "<#ff0000>" + price(2.60f) + "</color>");
}

TEST_F(DeskTest, ACardFliesFromTheHandIntoTheTerminal) {
    auto& s = rig.pos.parts;
    auto* hand = eng::GameObject::Create("Hand")->transform();
    hand->SetPosition({2, 1, 0});
    rig.pos.pos->SetPaymentMethod(Pay::CreditCard, 7.35f, 10, hand);
    // The 10 passed as cash is ignored for a card, so both received and change stay at zero.
    EXPECT_FLOAT_EQ(rig.pos.pos->CashReceived(), 0);
    EXPECT_FLOAT_EQ(rig.pos.pos->CashChange(), 0);
    ASSERT_TRUE(s.cardModel->gameObject()->activeSelf());
    EXPECT_NEAR(s.cardModel->position().x, 2, 1e-4);
    const eng::Vector3 end = s.cardEnd->position();
    // The flight starts at the hand, at x = 2, and must have ended at the card slot after 45
    // frames, which at 60 frames a second is 0.75 s.
    Frames(45);  // 0.75 s
    EXPECT_NEAR(eng::Math::Distance(s.cardModel->position(), end), 0, 1e-3);

    // With no hand to start from there is no flight, and the card model left by the previous
    // payment is hidden.
    rig.pos.pos->SetPaymentMethod(Pay::CreditCard, 7.35f, 0, nullptr);
    EXPECT_FALSE(s.cardModel->gameObject()->activeSelf());
}

TEST_F(DeskTest, OneMoneyGuideFlickersAtATime) {
    auto& s = rig.pos.parts;
    rig.pos.pos->ShowMoneyGuide_Total(true);
    Frames(5);
    EXPECT_NE(s.guideTotal->color(), (eng::Color{1, 1, 1, 1}));
    rig.pos.pos->ShowMoneyGuide_Change(true);
    // No frame has run since the switch, so showing the other guide must itself restore the plain
    // white colour. Otherwise the first guide would stay stuck halfway through its flicker.
    EXPECT_EQ(s.guideTotal->color(), (eng::Color{1, 1, 1, 1}));
    const eng::Color before = s.guideTotal->color();
    Frames(5);
    EXPECT_EQ(s.guideTotal->color(), before);
    EXPECT_NE(s.guideChange->color(), (eng::Color{1, 1, 1, 1}));
}

TEST_F(DeskTest, TheDeliveryTerminalIgnoresEveryCall) {
    // Side by side with a front desk's terminal, which the same calls visibly change.
    auto* go = eng::GameObject::Create("DeliveryPos");
    auto* pos = go->AddComponent<VQPfPosDeviceDelivery>();
    auto* hand = eng::GameObject::Create("Hand")->transform();
    // The card hangs under the hand at an uneven offset, so reparenting it or moving it would show
    // in the checks at the end.
    auto* card = eng::GameObject::Create("Card", hand)->transform();
    card->SetLocalPosition({0.1f, 0.2f, 0.3f});
    auto drive = [&](VQPfPosDeviceBase* terminal) {
        terminal->Cleanup();
        terminal->SetPaymentMethod(Pay::Cash, 7.35f, 10, hand);
        terminal->SetPaymentCashGiving(2.65f);
        terminal->NotifyPaymentCorrect(true);
        terminal->NotifyCustomerLeave();
        Frames(30);
    };
    auto texts = [](eng::GameObject* root) {
        std::vector<std::string> out;
        for (eng::WorldText* t : root->GetComponentsInChildren<eng::WorldText>(true)) out.push_back(t->text());
        return out;
    };
    const std::vector<std::string> frontBefore = texts(rig.pos.pos->gameObject());
    // The front terminal is the control: if these calls changed nothing there, the unchanged
    // delivery terminal would prove nothing.
    drive(rig.pos.pos);
    EXPECT_NE(texts(rig.pos.pos->gameObject()), frontBefore) << "the front terminal shows the payment";
    drive(pos);
    EXPECT_EQ(go->transform()->childCount(), 0) << "nothing is made under the delivery terminal";
    EXPECT_EQ(card->parent(), hand) << "nothing is taken from the hand";
    EXPECT_EQ(card->localPosition(), (eng::Vector3{0.1f, 0.2f, 0.3f}));
    // Callers still get a usable point for the money guides, namely the terminal's own transform.
    EXPECT_EQ(pos->GetMoneyGuidePoint_Total(), go->transform());
    EXPECT_EQ(pos->GetMoneyGuidePoint_Change(), go->transform());
}

// --- Tip box ---

TEST_F(DeskTest, TheTipFillScalesAgainstThirty) {
    // The fill runs from -0.17 when empty to 0 when full, as -0.17 * (1 - tip / 30). A tip of 15
    // gives -0.085, and 45 is held at the full mark.
    const std::pair<float, float> cases[] = {{0, -0.17f}, {15, -0.085f}, {30, 0}, {45, 0}};
    for (auto [tip, fill] : cases) {
        rig.desk->TipBox_SetCurrentTip(tip);
        EXPECT_NEAR(rig.tipBox->FillAmount(), fill, 1e-5) << tip;
    }
    rig.desk->TipBox_SetCurrentTip(15);
    // The maximum does not enter the fill scale. Measured against 100, a tip of 15 would give
    // -0.1445 and not -0.085.
    rig.desk->TipBox_SetMaxTip(100);
    EXPECT_NEAR(rig.tipBox->FillAmount(), -0.085f, 1e-5);
    EXPECT_EQ(rig.desk->TipBox_GetConnectedCashierDesk(), VQType::CashierDesk_FrontDesk2);
}

TEST_F(DeskTest, TipsFlyIntoTheBoxAndGoBackToThePool) {
    // Without a hand to fly from, the amount is added and no note is made, even though the effect
    // was asked for.
    rig.desk->TipBox_AddTip(2, nullptr, true);
    EXPECT_FLOAT_EQ(rig.tipBox->GetCurrentTip(), 2);
    EXPECT_EQ(eng::FindObjectsOfType<VQPfEffectMoneyForTipBox>().size(), 0u);

    auto* hand = eng::GameObject::Create("Hand")->transform();
    rig.desk->TipBox_AddTip(1, hand, true);
    rig.desk->TipBox_AddTip(1, hand, true);
    // The total is 2 + 1 + 1 = 4 before any frame has run, so the amount counts at once and does
    // not wait for the notes to land.
    EXPECT_FLOAT_EQ(rig.tipBox->GetCurrentTip(), 4);
    auto notes = eng::FindObjectsOfType<VQPfEffectMoneyForTipBox>();
    ASSERT_EQ(notes.size(), 2u);
    Frames(50);
    // The notes are pooled and not destroyed, which is why the pointers collected before the
    // flight can still be read.
    for (auto* note : notes) EXPECT_TRUE(note->IsObjectPooled());
}

}  // namespace
}  // namespace cafe::test
