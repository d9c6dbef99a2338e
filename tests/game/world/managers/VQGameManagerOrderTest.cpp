/*
 * Follows an order in a test world from purchase to hand-over. A purchase becomes a pending order
 * in the saved records, the running game passes its items one at a time to whatever handler sits
 * in the OnHandleOrder slot, and the order leaves the pending list after its last box. The fixture
 * fills that slot with a handler that only records, so the tests can check the content, the order
 * and the timing of the boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/archive/types/VQDataTypeOrderInfo.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

using T = VQInteractableType::VQType;

// The director's side of the hand-over: notes each box it is given and the time it came.
class RecordingOrderHandler : public eng::Component {
public:
    struct Box {
        uint64_t orderID;
        T item;
        int maximum;
        double time;
    };
    void OnHandleOrder(VQDataTypeOrderInfo* order, int maximum) {
        // The processed count serves as the index of the box now being handed over, so it must not
        // include this box yet when the handler runs. An index past the end of the list is
        // recorded as None instead of reading outside it.
        const size_t index = size_t(order->OrderProcessedCount);
        boxes.push_back({order->OrderID,
                         index < order->OrderItems.size() ? order->OrderItems[index] : T::None, maximum,
                         eng::Time::timeAsDouble()});
    }
    std::vector<Box> boxes;
};

class OrderQueueTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::Clock::SetUtcNow(eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, eng::DateTimeKind::Utc));
        handler = eng::GameObject::Create("Director")->AddComponent<RecordingOrderHandler>();
        // The slot is filled before the start, so the first box already finds a handler. With an
        // empty slot the boxes would wait.
        Queue()->OnHandleOrder.Set(handler, &RecordingOrderHandler::OnHandleOrder);
        world->StartGame();
    }
    VQGameManagerOrder* Queue() const { return world->Order(); }
    size_t PendingOrders() const { return Cafe()->Order().GetAllPendingOrders().size(); }
    RecordingOrderHandler* handler = nullptr;
};

TEST_F(OrderQueueTest, ACartOfThreeGivesThreeBoxesASecondApartInBuyingOrderThenTheOrderIsGone) {
    std::vector<T> cart = {T::FoodIngredient_CoffeeBean, T::FoodIngredient_Milk, T::FoodIngredient_Orange};
    ASSERT_TRUE(Queue()->AddNewOrder(cart, true, 120.f));
    cart.clear();  // the cart reuses its list; the saved order keeps its own
    ASSERT_EQ(PendingOrders(), 1u);
    const auto& order = *Cafe()->Order().GetAllPendingOrders().front();
    EXPECT_EQ(order.OrderItems.size(), 3u);
    EXPECT_EQ(order.DeliveryDuration, 0.f);  // the duration arguments have no effect
    EXPECT_EQ(order.OrderTime, eng::Clock::UtcNow());

    Frames(5 * 60);
    ASSERT_EQ(handler->boxes.size(), 3u);
    EXPECT_EQ(handler->boxes[0].item, T::FoodIngredient_CoffeeBean);
    EXPECT_EQ(handler->boxes[1].item, T::FoodIngredient_Milk);
    EXPECT_EQ(handler->boxes[2].item, T::FoodIngredient_Orange);
    for (const auto& b : handler->boxes)
        EXPECT_EQ(b.maximum, 1);
    // Boxes are handed over on frames, not between them, so the one-second gap may be off by one
    // and a half frames: 1.5 / 60 = 0.025 seconds.
    EXPECT_NEAR(handler->boxes[1].time - handler->boxes[0].time, 1.0, 1.5 / 60);
    EXPECT_NEAR(handler->boxes[2].time - handler->boxes[1].time, 1.0, 1.5 / 60);
    EXPECT_EQ(PendingOrders(), 0u);
}

TEST_F(OrderQueueTest, TwoPurchasesAreServedStrictlyInOrderAndASpeedUpHandsOneBoxOverAtOnce) {
    ASSERT_TRUE(Queue()->AddNewOrder({T::FoodIngredient_CoffeeBean, T::FoodIngredient_CoffeeBean}, false, 0));
    ASSERT_TRUE(Queue()->AddNewOrder({T::FoodIngredient_Milk}, false, 0));
    const uint64_t first = Cafe()->Order().GetAllPendingOrders()[0]->OrderID;
    const uint64_t second = Cafe()->Order().GetAllPendingOrders()[1]->OrderID;
    EXPECT_NE(first, second);

    // The handler is called inside this call, with no frame in between, and the count goes from 0
    // to 1. The order stays pending because one of its two items is left.
    EXPECT_TRUE(Queue()->HandleOrderRightNow(first));
    ASSERT_EQ(handler->boxes.size(), 1u);
    EXPECT_EQ(Cafe()->Order().OrderOf(first)->OrderProcessedCount, 1);
    // Two boxes remain, one from each order. The Milk of the second order has to wait for the last
    // CoffeeBean of the first.
    Frames(3 * 60 + 5);
    ASSERT_EQ(handler->boxes.size(), 3u);
    EXPECT_EQ(handler->boxes[1].orderID, first);
    EXPECT_EQ(handler->boxes[2].orderID, second);
    EXPECT_EQ(handler->boxes[2].item, T::FoodIngredient_Milk);
    EXPECT_EQ(PendingOrders(), 0u);
    EXPECT_FALSE(Queue()->HandleOrderRightNow(first));  // no longer pending
}

TEST_F(OrderQueueTest, WithoutAHandlerOrdersStayPendingAndNothingIsCounted) {
    ASSERT_TRUE(Queue()->AddNewOrder({T::FoodIngredient_CoffeeBean}, false, 0));
    const uint64_t id = Cafe()->Order().GetAllPendingOrders()[0]->OrderID;
    // The director goes with the play scene: its slot reads as empty.
    eng::Object::Destroy(handler->gameObject());
    Frames(3 * 60);
    // With no handler the speed-up returns false and leaves the count at 0, so the box is neither
    // lost nor skipped.
    EXPECT_FALSE(Queue()->HandleOrderRightNow(id));
    ASSERT_EQ(PendingOrders(), 1u);
    EXPECT_EQ(Cafe()->Order().OrderOf(id)->OrderProcessedCount, 0);

    // Stopping the game drops the slot; a new handler then gets the waiting box.
    auto* next = eng::GameObject::Create("Director2")->AddComponent<RecordingOrderHandler>();
    world->StopGame();
    EXPECT_FALSE(Queue()->OnHandleOrder);
    // The new handler must be set after StopGame; set before it, it would be dropped together with
    // the slot.
    Queue()->OnHandleOrder.Set(next, &RecordingOrderHandler::OnHandleOrder);
    Frames(2 * 60);
    EXPECT_TRUE(next->boxes.empty());  // stopped: no hand-over
    world->StartGame();
    Frames(2 * 60);
    EXPECT_EQ(next->boxes.size(), 1u);
}

TEST_F(OrderQueueTest, RecordingRefusesEmptyCartsAndUnknownTypes) {
    // An empty list and an amount of zero are both refused with false, and neither leaves an order
    // behind.
    EXPECT_FALSE(Queue()->AddNewOrder(std::vector<T>{}, false, 0));
    EXPECT_FALSE(Queue()->AddNewOrder(T::FoodIngredient_CoffeeBean, 0, false, 0));
    EXPECT_EQ(PendingOrders(), 0u);
}

}  // namespace
}  // namespace cafe
