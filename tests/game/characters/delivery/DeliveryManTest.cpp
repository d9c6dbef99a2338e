/*
 * Runs delivery riders through simulated frames and checks the states they pass, the bag they take
 * and the money that is booked. A test puts bags on the desk's line, builds a rider, sends it off
 * with StartWork and then steps time until a given state shows. The bags go on the line before the
 * riders set out, since a rider that finds the line empty turns straight for home. Money is
 * compared with a reading taken before the run, so the starting balance plays no part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/FakeNavigation.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/anim/VQAnimDeliveryMan.h"
#include "game/characters/delivery/VQPfNPCDeliveryMan.h"
#include "game/data/archive/cafe/ArchiveCityDataWrapper.h"
#include "game/data/archive/framework/ArchiveManager.h"
#include "game/data/archive/player/ArchiveItems.h"
#include "game/data/archive/types/VQDataTypeDeliveryOrderInfo.h"
#include "game/world/delivery/VQPfDeliveryBag.h"
#include "world/DeliveryRig.h"
#include "world/DeskRig.h"
#include "world/WorldFixture.h"

// Writes the rider's private animation and right-hand references, which Rider does before it
// activates the object.
template <>
struct eng::Designer<struct DeliveryManTestTag> {
    static void SetRider(cafe::VQPfNPCDeliveryMan& r, cafe::VQAnimDeliveryMan* anim, eng::Transform* hand) {
        r._animDeiveryMan = anim;
        r._rightHand = hand;
    }
};

namespace cafe {
namespace {

using St = VQPfNPCDeliveryMan::_VQDeliveryManStatus;
using M = VQPfNPCDeliveryMan::_VQMoveStatus;
using D = eng::Designer<DeliveryManTestTag>;

// Riders on fake navigation between a spawn and a home point, the delivery desk between them
// with its bag line.
class DeliveryManTest : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::FakeNavigation::Enable();
        test::RegisterTestTray(4);
        test::RegisterPoolDouble<VQPfDeliveryBag>(VQObjectPoolItemType::VQPfDeliveryBag);
        rig = test::BuildTestDeliveryDesk();
        // Spawn, rider point and home share z = 1, so the route is a straight line along x. At 3
        // m/s the 6 m to the desk take about 2 s and the 6 m home as long again, well inside the
        // 20 s limit of RunUntil.
        rig.riderPoint->SetPosition({0, 0, 1});
        // Riders depend on this registration: the last test empties the stock, and its rider then
        // never leaves the None state.
        world->Stock()->CashierDesk_Register(rig.desk);
        spawn = eng::GameObject::Create("Spawn")->transform();
        spawn->SetPosition({-6, 0, 1});
        home = eng::GameObject::Create("Home")->transform();
        home->SetPosition({6, 0, 1});
    }
    void TearDown() override {
        // Fake navigation is a global switch, so it is turned off here to keep it out of the next
        // test.
        eng::FakeNavigation::Disable();
        WorldTest::TearDown();
    }
    VQPfNPCDeliveryMan* Rider(eng::Vector3 at) {
        auto* go = eng::GameObject::Create("Rider");
        // The object stays inactive until every part and private reference is set, so the rider
        // does not wake with a null hand or animation.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<eng::Animator>()->AddParameter("AnimValue",
                                                        eng::AnimatorControllerParameterType::Int);
        auto* anim = go->AddComponent<VQAnimDeliveryMan>();
        auto* agent = go->AddComponent<eng::NavMeshAgent>();
        agent->SetStoppingDistance(0.1f);
        agent->SetSpeed(3.f);
        auto* hand = eng::GameObject::Create("HandRight", go->transform())->transform();
        auto* rider = go->AddComponent<VQPfNPCDeliveryMan>();
        D::SetRider(*rider, anim, hand);
        go->SetActive(true);
        return rider;
    }
    // A bag on the desk's line; its order is on record unless told not to.
    void Bag(uint64_t orderID, float fee, float price, bool recorded = true) {
        auto order = std::make_shared<VQDataTypeDeliveryOrderInfo>();
        order->OrderID = orderID;
        order->DeliveryFee = fee;
        order->AllRecipePrice = price;
        // The line receives a raw pointer, while the record shares ownership. With `recorded`
        // false this function drops its own share on return, so the bag cannot count on the record
        // to keep the order alive.
        rig.desk->DeliveryWaitLine_CreateNewItem(order.get());
        if (recorded) Cafe()->DeliveryItems().AddItem(order, true);
    }
    float Money() const { return services->Archive()->Items().Money(); }
    // Checks the condition before each 0.05 s frame and returns the simulated seconds used, 0 if
    // it held at once. Running into the limit is not a failure here, so the caller has to assert
    // the state it waited for.
    static float RunUntil(const std::function<bool()>& done, float limit = 20.f) {
        float t = 0;
        while (!done() && t < limit) {
            Frame(0.05);
            t += 0.05f;
        }
        return t;
    }
    // A removed rider may be destroyed or back in a pool. The null test comes first, because a
    // destroyed rider cannot be asked whether it is pooled.
    static bool Gone(const eng::Ref<VQPfNPCDeliveryMan>& r) { return !r || r->IsObjectPooled(); }

    test::DeliveryRig rig;
    eng::Transform* spawn = nullptr;
    eng::Transform* home = nullptr;
};

TEST_F(DeliveryManTest, TheFirstOfTwoRidersTakesTheBagAndIsPaidOnceTheSecondGoesHome) {
    Bag(901, 2.f, 5.5f);
    const float before = Money();
    VQPfNPCDeliveryMan* first = Rider(spawn->position());
    // Starting 3 m further back at the same speed puts the second rider about 1 s behind, so the
    // first reaches the only bag before it.
    VQPfNPCDeliveryMan* second = Rider(spawn->position() + eng::Vector3{-3, 0, 0});
    first->StartWork(spawn, home);
    second->StartWork(spawn, home);
    EXPECT_EQ(first->DeliveryManStatus(), St::MoveToDeliveryDesk);
    RunUntil([&] { return first->DeliveryManStatus() == St::Wait_UntilPickUpBag; });
    ASSERT_NE(first->DeliveryBag(), nullptr);
    // Fee plus recipe price: 2 + 5.5 = 7.5.
    EXPECT_NEAR(Money() - before, 7.5f, 1e-4f) << "paid when the bag is taken, not at home";
    EXPECT_EQ(Cafe()->DeliveryItems().GetItemOf(901), nullptr);
    RunUntil([&] { return second->DeliveryManStatus() == St::GoBackToHome; });
    EXPECT_EQ(second->DeliveryBag(), nullptr) << "the line was empty";
    EXPECT_NEAR(Money() - before, 7.5f, 1e-4f) << "credited once";
    // The references are taken while both riders still exist, because the raw pointers may dangle
    // once a rider has been removed.
    eng::Ref<VQPfNPCDeliveryMan> a(first), b(second);
    RunUntil([&] { return Gone(a) && Gone(b); });
    EXPECT_TRUE(Gone(a) && Gone(b)) << "both removed on reaching home";
}

TEST_F(DeliveryManTest, TheBagGoesToTheHandAfterOneSecondAndTheRiderLeavesAfterTwo) {
    Bag(902, 1.f, 3.f);
    VQPfNPCDeliveryMan* rider = Rider(spawn->position());
    rider->StartWork(spawn, home);
    RunUntil([&] { return rider->DeliveryManStatus() == St::Wait_UntilPickUpBag; });
    VQPfDeliveryBag* bag = rider->DeliveryBag();
    ASSERT_NE(bag, nullptr);
    const float inHand = RunUntil([&] { return bag->transform()->parent() == rider->RightHand(); });
    // The tolerance allows two frames of 0.05 s and a little rounding, as RunUntil notices a
    // change only at a frame's end.
    EXPECT_NEAR(inHand, 1.0f, 0.11f);
    // This wait starts where the first one ended, so adding `inHand` gives the time since the
    // pick-up state was seen.
    const float leaving = inHand + RunUntil([&] { return rider->DeliveryManStatus() == St::GoBackToHome; });
    EXPECT_NEAR(leaving, 2.0f, 0.11f);
    EXPECT_EQ(rider->MoveStatus(), M::Move);
}

TEST_F(DeliveryManTest, ABagWithoutItsOrderOnRecordPaysNothingButIsCarriedAway) {
    Bag(903, 2.f, 5.f, false);
    const float before = Money();
    VQPfNPCDeliveryMan* rider = Rider(spawn->position());
    rider->StartWork(spawn, home);
    RunUntil([&] { return rider->DeliveryManStatus() == St::Wait_UntilPickUpBag; });
    EXPECT_NE(rider->DeliveryBag(), nullptr);
    // Exact equality fits here: with no payment the balance is never added to. A recorded order
    // would have brought 2 + 5 = 7.
    EXPECT_EQ(Money(), before);
}

TEST_F(DeliveryManTest, WithoutTheDeliveryDeskARiderStaysPut) {
    world->Stock()->Cleanup();
    VQPfNPCDeliveryMan* rider = Rider(spawn->position());
    rider->StartWork(spawn, home);
    // Ten frames are 0.5 s, enough for a rider with a desk to be under way, so None shows that the
    // work never began.
    Frames(10, 0.05);
    EXPECT_EQ(rider->DeliveryManStatus(), St::None);
    EXPECT_EQ(rider->MoveStatus(), M::None);
}

}  // namespace
}  // namespace cafe
