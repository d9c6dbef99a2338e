#include <gtest/gtest.h>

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
#include "game/data/archive/ArchiveCityDataWrapper.h"
#include "game/data/archive/ArchiveManager.h"
#include "game/world/desks/VQPfFrontDesk.h"
#include "game/world/managers/VQGameManagerDayAndNight.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/objects/ObjectsTestKit.h"
#include "world/DeskRig.h"

template <>
struct eng::Designer<struct BaristaTestTag> {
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
    void SetUp() override {
        ObjectsTest::SetUp();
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
        Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, rig.desk->InteractableType(), false);
        barista = BuildBarista();
    }
    void TearDown() override {
        eng::FakeNavigation::Disable();
        ObjectsTest::TearDown();
    }
    VQPfNPCStaffBarista* BuildBarista() {
        auto* go = eng::GameObject::Create("Barista");
        go->SetActive(false);
        go->transform()->SetPosition(home->position());
        go->AddComponent<VQPfNPCHandManager>();
        go->AddComponent<eng::Animator>();
        go->AddComponent<VQAnimStaff>();
        auto* agent = go->AddComponent<eng::NavMeshAgent>();
        agent->SetStoppingDistance(0.1f);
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
        while (!done() && t < limit) {
            Frame(0.05);
            t += 0.05f;
        }
        return t;
    }
    void Hire() {
        barista->SetHiringStatus(H::HiredPermanantly);
        barista->StartWork();
    }
    test::CustomerRig Customer() {
        test::CustomerRig c = test::BuildTestCustomer();
        rig.desk->PendingOrder_RegisterCustomer(c.customer);
        return c;
    }
    void PutCakeOnTray() {
        auto* cake = test::MakeTrayItem(VQInteractableType::VQType::FoodCake_Chocolate);
        rig.desk->PendingOrder_AddPurchaseItemsOnTray({cake}, false);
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
        customer.customer->PurchaseRecipes()->push_back(VQInteractableType::VQRecipeType::CakeChocolate);
        Frames(3, 0.05);
        EXPECT_EQ(barista->BaristaStatus(), S::Order_CheckAllOrder)
            << "nothing to make: straight to the check";
        Frames(5, 0.05);
        EXPECT_EQ(barista->BaristaStatus(), S::Order_CheckAllOrder) << "waits for the tray";
        PutCakeOnTray();
        const float deliver = RunUntil([&] {
            return barista->BaristaStatus() != S::Order_CheckAllOrder &&
                   barista->BaristaStatus() != S::Order_WaitDeliverOrder;
        });
        EXPECT_NEAR(deliver, c.deliver, 0.11f);
        EXPECT_GT(rig.desk->PendingPaymentTotalPrice(), 0.f) << "the cake is charged";
        const float before = services->Archive()->Items().Money();
        const float total = rig.desk->PendingPaymentTotalPrice();
        const float payment = RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
        EXPECT_NEAR(payment, c.payment, 0.11f) << "automatic pay and checkout together";
        EXPECT_TRUE(customer.customer->DidPaymentComplete());
        EXPECT_NEAR(services->Archive()->Items().Money(), before + total, 0.011f);
        EXPECT_EQ(rig.desk->PendingPaymentTotalPrice(), 0.f) << "the desk's payment is cleared";
        rig.desk->PendingOrder_UnregisterCustomer(customer.customer);
    }
}

TEST_F(BaristaTest, ItYieldsToThePlayerAndTakesTheDeskBackAfter) {
    Hire();
    RunUntil([&] { return barista->BaristaStatus() == S::Order_WaitCustomer; });
    barista->YieldToPlayer();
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
    Frames(3, 0.05);
    D::SetClosing(*Clock(), true);
    Frame(0.05);
    EXPECT_EQ(barista->BaristaStatus(), S::GoBackToHome);
    EXPECT_FALSE(rig.desk->IsOccupiedByStaff()) << "customers must not order from an absent barista";
    EXPECT_EQ(rig.desk->PendingCustomer(), customer.customer) << "the customer stays on the desk";
    eng::Ref<VQPfNPCStaffBarista> ref(barista);
    RunUntil([&] { return !ref; });
    EXPECT_FALSE(ref) << "removed on arrival";
}

TEST_F(BaristaTest, AJobSeekerRunsNoStateButGoesHomeAtClosing) {
    barista->SetHiringStatus(H::JobSeeking);
    barista->StartWork();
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
    barista->StartWork();
    EXPECT_FALSE(rig.desk->IsOccupiedByStaff());
    EXPECT_EQ(barista->BaristaStatus(), S::None) << "no desk: it walks to its spawn point";
}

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
        Cafe()->Staff().RemoveStaff(ST::Barista1, false);
        if (c.hiredAgain) {
            // The running and the saved clock agree, so the new hire's working time is counted.
            Clock()->ResetToStartingTime(9 * 3600.f);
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
        if (!c.hiredAgain) {
            Cafe()->Staff().HireStaffPermanantly(ST::Barista1, false);
            Cafe()->Staff().Barista_SetWorkingCashierDesk(ST::Barista1, rig.desk->InteractableType(), false);
        }
    }
}

}  // namespace
}  // namespace cafe
