/*
 * Tests the staff behaviour tasks one at a time, without the shipped graphs and without fake
 * navigation. Simple tasks are built on the stack, given local values and updated by hand. Tasks
 * that work on a clerk run inside a small tree made by RunOnClerk, whose variables are bound to
 * the clerk's own properties, so the box and plate must be set on the clerk first. Much of what is
 * checked concerns reservations: a find task claims its target, and the claim must be given up
 * again when the job falls through.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/StaffRig.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/BehaviorTree.h"
#include "game/characters/bt/VQBTRegistry.h"
#include "game/characters/bt/staff/VQBTBusserFindTableToClean.h"
#include "game/characters/bt/staff/VQBTBusserHasTableToClean.h"
#include "game/characters/bt/staff/VQBTStaffHiringStatusComparison.h"
#include "game/characters/bt/staff/VQBTStaffStatusComparison.h"
#include "game/characters/bt/staff/VQBTStockClerkFindContainerBox.h"

namespace cafe {
namespace {

using ST = DescriptorElement::VQStaffType;
using H = IVQPfNPCStaffBase::VQHiringStatus;
using W = IVQPfNPCStaffBase::VQStaffStatus;
using TS = eng::bt::TaskStatus;

class StaffTasksTest : public test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        VQBTRegistry::RegisterAll();
        test::RegisterTestTrayTrash();
    }
    // Runs `body` (task elements) as the clerk's whole tree, its variables bound to the clerk.
    static void RunOnClerk(VQPfNPCStaffStockClerk& clerk, const std::string& body) {
        // Box, Plate and Speed are tied to properties of the clerk, so the task sees whatever the
        // clerk holds. Can is bound to nothing and serves to pass a trash can from one task of the
        // body to the next.
        const std::string xml = R"(<BehaviorTree name="Probe">
  <Variables>
    <Variable name="Box" type="VQSharedContainerBox" component="VQPfNPCStaffStockClerk" property="CurrentHoldingBox"/>
    <Variable name="Plate" type="VQSharedPlate" component="VQPfNPCStaffStockClerk" property="CurrentPlateToPlace"/>
    <Variable name="Speed" type="float" component="VQPfNPCStaffStockClerk" property="ActionSpeed"/>
    <Variable name="Can" type="VQSharedTrashCanBase"/>
  </Variables>
  )" + body + "\n</BehaviorTree>";
        auto loaded = eng::bt::BehaviorGraphLoader::LoadText(xml, "bt/probe.xml");
        // A failure here leaves only this helper, not the calling test, which then goes on without
        // a new tree running.
        ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
        auto* tree = clerk.GetComponent<eng::bt::BehaviorTree>();
        // A clerk that already has a tree keeps it and only gets a new graph, so there are never
        // two trees steering one clerk.
        if (!tree) tree = clerk.gameObject()->AddComponent<eng::bt::BehaviorTree>();
        tree->SetGraph(loaded.graph);
        tree->SetEnabled(true);
        tree->StartBehavior();
    }
};

TEST_F(StaffTasksTest, AComparisonWithAFirstValueOfNoneFails) {
    struct Case {
        H first, second;
        TS hiring;
    };
    // The first case is the one that matters: None equals None, yet the task must fail. The other
    // two show that equal real values succeed and different ones fail.
    for (const Case c : {Case{H::None, H::None, TS::Failure}, Case{H::JobSeeking, H::JobSeeking, TS::Success},
                         Case{H::HiredTerminated, H::JobSeeking, TS::Failure}}) {
        VQBTStaffHiringStatusComparison task;
        task.status1.MakeLocal(c.first);
        task.status2.MakeLocal(c.second);
        EXPECT_EQ(task.OnUpdate(), c.hiring) << int(c.first) << " vs " << int(c.second);
    }
    // The work status comparison follows the same rule, so None against None fails here as well.
    VQBTStaffStatusComparison work;
    work.status1.MakeLocal(W::None);
    work.status2.MakeLocal(W::None);
    EXPECT_EQ(work.OnUpdate(), TS::Failure);
    work.status1.MakeLocal(W::Busser_MoveToTable);
    work.status2.MakeLocal(W::Busser_MoveToTable);
    EXPECT_EQ(work.OnUpdate(), TS::Success);
}

TEST_F(StaffTasksTest, FindingATableReservesItsTrashWhileAskingDoesNot) {
    VQPfTableBase* table = test::AddTestTable(*Registry(), {4, 0, 4});
    test::LeaveTestTrash(*table, *Cafe(), 1.f);
    VQBTBusserHasTableToClean has;
    EXPECT_EQ(has.OnUpdate(), TS::Success);
    // A second question must get the same answer. Had the first one reserved the trash, this would
    // fail just as it does after the find below.
    EXPECT_EQ(has.OnUpdate(), TS::Success) << "asking reserved nothing";
    VQBTBusserFindTableToClean find;
    // The task writes its results into these variables, so they start at values that no successful
    // find would leave: no table and chair -1.
    find.CurrentTable.MakeLocal(nullptr);
    find.CurrentChairIndex.MakeLocal(-1);
    ASSERT_EQ(find.OnUpdate(), TS::Success);
    EXPECT_EQ(find.CurrentTable.GetValue(), table);
    EXPECT_EQ(find.CurrentChairIndex.GetValue(), 0);
    EXPECT_EQ(has.OnUpdate(), TS::Failure) << "the only trash is now reserved";
    // The finder respects its own reservation too, so two bussers cannot be sent to the same
    // chair.
    EXPECT_EQ(find.OnUpdate(), TS::Failure);
}

TEST_F(StaffTasksTest, AClerkTakesABoxOfStockOnlyWhenAPlateTakesItElseAnEmptyOne) {
    using T = VQInteractableType::VQType;
    VQPfContainerBox* beans = test::AddTestBeanBox(*Registry(), *Cafe(), 3, {2, 0, 2}, 2001);
    // The only shelf already holds milk, so there is nowhere to put the beans.
    test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {4, 0, 2}, T::FoodIngredient_Milk, 1, 3001);
    VQBTStockClerkFindContainerBox find;
    find.TargetContainerBox.MakeLocal(nullptr);
    EXPECT_EQ(find.OnUpdate(), TS::Failure) << "no plate takes beans";
    EXPECT_FALSE(beans->IsBoxReserved()) << "the beans stay free for a later plate or the player";

    VQPfContainerBox* empty = test::AddTestBeanBox(*Registry(), *Cafe(), 0, {2, 0, -2}, 2002);
    ASSERT_EQ(find.OnUpdate(), TS::Success);
    EXPECT_EQ(find.TargetContainerBox.GetValue(), empty) << "an empty box goes to the trash instead";
    EXPECT_TRUE(empty->IsBoxReserved());
    EXPECT_FALSE(beans->IsBoxReserved());

    // This shelf has no type and no stock yet, so it can take any goods. The empty box is still
    // there, but the beans are chosen now that they have a place to go.
    test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {-4, 0, 2}, T::None, 0, 3002);
    ASSERT_EQ(find.OnUpdate(), TS::Success);
    EXPECT_EQ(find.TargetContainerBox.GetValue(), beans) << "an empty plate now takes the beans";
    EXPECT_TRUE(beans->IsBoxReserved());
}

// A fetch that gives up on its way (no path, the walk timed out) leaves its box reserved; the
// clerk's next look, or its going home, frees it, or no clerk would ever carry that box again.
TEST_F(StaffTasksTest, ABoxAFetchGaveUpOnIsFreedForTheNextFetch) {
    using T = VQInteractableType::VQType;
    VQPfContainerBox* beans = test::AddTestBeanBox(*Registry(), *Cafe(), 3, {2, 0, 2}, 2001);
    // An untyped, empty shelf makes the beans a valid target, so a failed find below could only
    // come from the reservation.
    test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {4, 0, 2}, T::None, 0, 3001);
    VQBTStockClerkFindContainerBox find;
    find.TargetContainerBox.MakeLocal(nullptr);
    ASSERT_EQ(find.OnUpdate(), TS::Success);
    ASSERT_EQ(find.TargetContainerBox.GetValue(), beans);
    // The walk gave up; the tree starts over at the look for a box, and finds the same one.
    ASSERT_EQ(find.OnUpdate(), TS::Success) << "the only box stayed promised to a fetch that gave up";
    // The second look must first let go of the box that the task claimed last time. Otherwise its
    // own old reservation would hide the only candidate.
    EXPECT_EQ(find.TargetContainerBox.GetValue(), beans);
    EXPECT_TRUE(beans->IsBoxReserved());

    // A clerk sent back to the pool on its way to a box frees it for the others.
    auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(DescriptorElement::VQStaffType::StockClerk1, {0, 0, 0});
    ASSERT_NE(clerk, nullptr);
    // The reservation and the target are set by hand, which puts the clerk in the state of being
    // on its way to the box without running a tree.
    beans->SetIsBoxReserved(true);
    clerk->SetCurrentTargetBox(beans);
    // Cleanup has to clear both sides: the mark on the box and the clerk's pointer to it.
    clerk->Cleanup();
    EXPECT_FALSE(beans->IsBoxReserved());
    EXPECT_EQ(clerk->CurrentTargetBox(), nullptr);
}

TEST_F(StaffTasksTest, StocksGoOnThePlateAfterTheBoxOpensAndThenAtTheClerksPace) {
    struct Case {
        float speed, first, period;
    };
    // Both times shrink in proportion to the speed. At speed 2 the first stock lands after 0.75 s
    // instead of 1.5 s, and the others follow every 0.5 s instead of every second.
    for (const Case c : {Case{1.f, 1.5f, 1.0f}, Case{2.f, 0.75f, 0.5f}}) {
        SCOPED_TRACE(c.speed);
        VQPfContainerBox* box =
            test::AddTestBeanBox(*Registry(), *Cafe(), 3, {2, 0, 2}, 2001 + uint64_t(c.speed));
        VQPfPlateBase* plate =
            test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {4, 0, 2}, VQInteractableType::VQType::None, 0,
                               3001 + uint64_t(c.speed));
        auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
        clerk->SetActionSpeed(c.speed);
        // The box and the plate go to the clerk before the tree starts, since the tree's variables
        // read them from there.
        ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
        clerk->SetCurrentPlateToPlace(plate);
        RunOnClerk(
            *clerk,
            R"(<VQBTStockClerkPlaceStocks HoldingContainerBox="{Box}" TargetPlate="{Plate}" ActionSpeed="{Speed}"/>)");
        Frame(0.05);
        EXPECT_TRUE(box->IsBoxOpened());
        EXPECT_TRUE(Cafe()->StockContainerBox().GetIsOpened(box->ID())) << "the record knows it is open";
        std::vector<float> placedAt;
        // One frame has already run for the check that the box opened, so the clock starts at
        // 0.05.
        float t = 0.05f;
        int last = 0;
        // The slower round should finish at about 3.5 s, so the 6 s limit only matters when
        // something is stuck.
        while (t < 6.f && placedAt.size() < 3) {
            Frame(0.05);
            t += 0.05f;
            // Each change of the count is logged as one placement. Two stocks landing in the same
            // frame would leave the list short and fail the size check.
            if (plate->GetContainingStockCount() != last) {
                last = plate->GetContainingStockCount();
                placedAt.push_back(t);
            }
        }
        ASSERT_EQ(placedAt.size(), 3u);
        // The tolerance is a little over two frames of 0.05 s, because a placement is only noticed
        // at the end of a frame.
        EXPECT_NEAR(placedAt[0], c.first, 0.11f);
        EXPECT_NEAR(placedAt[1] - placedAt[0], c.period, 0.11f);
        EXPECT_NEAR(placedAt[2] - placedAt[1], c.period, 0.11f);
        Frames(2, 0.05);
        EXPECT_EQ(clerk->GetComponent<eng::bt::BehaviorTree>()->result(), TS::Success)
            << "an emptied box ends it";
    }
}

TEST_F(StaffTasksTest, AFullPlateEndsThePlacingWithStockLeft) {
    VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), 3, {2, 0, 2});
    // The shelf starts with 11 beans and is full at 12, so just one of the three in the box fits
    // and two must stay behind.
    VQPfPlateBase* plate = test::AddTestShelf(*Registry(), *Cafe(), *Pool(), {4, 0, 2},
                                              VQInteractableType::VQType::FoodIngredient_CoffeeBean, 11);
    auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
    ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
    clerk->SetCurrentPlateToPlace(plate);
    RunOnClerk(
        *clerk,
        R"(<VQBTStockClerkPlaceStocks HoldingContainerBox="{Box}" TargetPlate="{Plate}" ActionSpeed="{Speed}"/>)");
    // Three seconds go well past the first placement, so a task that kept trying on the full plate
    // would still be running and fail the check below.
    Frames(60, 0.05);
    auto* tree = clerk->GetComponent<eng::bt::BehaviorTree>();
    EXPECT_EQ(tree->result(), TS::Success);
    EXPECT_TRUE(plate->IsContainerSpaceFull());
    EXPECT_EQ(box->ContainerSpace()->GetCurrentOccupyCount(), 2);
}

TEST_F(StaffTasksTest, TrashingABoxFailsWhileItHoldsStockOrWhenTheThrowIsRefused) {
    struct Case {
        const char* name;
        int beans;
        bool recorded;
        TS result;
    };
    // Each failing case differs from the good one in a single respect: beans still in the box, or
    // no saved record for it.
    const Case cases[] = {{"empty with record", 0, true, TS::Success},
                          {"stock left", 2, true, TS::Failure},
                          {"record gone", 0, false, TS::Failure}};
    uint64_t id = 2001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VQPfContainerBox* box = test::AddTestBeanBox(*Registry(), *Cafe(), c.beans, {2, 0, 2}, id++);
        auto* clerk = test::BuildTestStaff<VQPfNPCStaffStockClerk>(ST::StockClerk1, {0, 0, 0});
        ASSERT_TRUE(clerk->ContainerBox_Pickup(box));
        // The record is removed only after the pickup, so the clerk really holds the box and it is
        // the throw that gets refused.
        if (!c.recorded) Cafe()->StockContainerBox().RemoveStockItem(box->ID(), true);
        world->Staff()->RegisterIndoorTrashCan(test::AddTestTrashCan({6, 0, 0}));
        // The first task stores the can and the second one reads it, so their order in the
        // sequence matters.
        RunOnClerk(*clerk, R"(<Sequence>
    <VQBTStaffFindNearestTrashCan StoreTrashCan="{Can}"/>
    <VQBTStockClerkTrashContainerBox HoldingContainerBox="{Box}" TargetTrashCan="{Can}"/>
  </Sequence>)");
        Frames(2, 0.05);
        EXPECT_EQ(clerk->GetComponent<eng::bt::BehaviorTree>()->result(), c.result);
        // The box must leave the clerk's hands exactly when the task succeeds. After a failure the
        // clerk still holds it and can do something else with it.
        EXPECT_EQ(clerk->CurrentHoldingBox() == nullptr, c.result == TS::Success);
    }
}

}  // namespace
}  // namespace cafe
