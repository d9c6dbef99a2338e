/*
 * Runs customer tasks alone or in small trees and checks their status and what they change in the
 * world. Run() builds a customer, loads a graph from XML text, attaches a tree and starts it; the
 * test then sets up variables and state and runs frames until a result is there. Plain variables
 * are written after a restart and before the next frame. `rig` holds the customer that Run() built
 * last, so a test that needs an earlier one must keep its own pointer. The desk tests add a
 * registered desk with a wait line of one point.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/CustomerRig.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/core/Time.h"
#include "engine/nav/FakeNavigation.h"
#include "game/characters/bt/VQBTRegistry.h"
#include "game/world/managers/VQGameManagerCustomer.h"
#include "game/world/managers/VQGameManagerStock.h"
#include "game/world/tables/VQPfTableBase.h"
#include "world/CityRig.h"
#include "world/DeskRig.h"
#include "world/TableRig.h"
#include "world/WorldFixture.h"

namespace cafe {
namespace {

using S = eng::bt::TaskStatus;
using State = eng::bt::BehaviorTree::State;
using R = VQInteractableType::VQRecipeType;

// Single tasks and small trees ticked frame by frame against the recording world and fake
// navigation.
class CustomerTasksTest : public test::WorldTest {
protected:
    // Sets the stroll limit to 30 s, the figure the strolling test measures against.
    void AdjustTables(VQStaticDataAssets& assets) override { assets.CafeOption->CustomerMaxStrollTime = 30; }
    void SetUp() override {
        WorldTest::SetUp();
        VQBTRegistry::RegisterAll();
        eng::FakeNavigation::Enable();
        test::RegisterTestBubble();
        test::RegisterTestTray(4);
    }
    void TearDown() override {
        // Fake navigation is switched through static calls, so it is not tied to this fixture's
        // lifetime and has to be turned off here, before the world is taken down.
        eng::FakeNavigation::Disable();
        WorldTest::TearDown();
    }
    // A customer running `body` as its whole tree, with `variables` declared.
    eng::bt::BehaviorTree* Run(const std::string& body, const std::string& variables = "",
                               bool withAgent = true) {
        test::CustomerRigOptions options;
        options.withAgent = withAgent;
        // Overwrites the previous rig without destroying its customer, which stays in the scene
        // unless the test removes it.
        rig = test::BuildTestCustomer(nullptr, options);
        const std::string xml =
            "<BehaviorTree name=\"T\"><Variables>" + variables + "</Variables>" + body + "</BehaviorTree>";
        auto loaded = eng::bt::BehaviorGraphLoader::LoadText(xml, "test.xml");
        std::string errors;
        for (const auto& e : loaded.errors)
            errors += e + "\n";
        // An EXPECT, because googletest's ASSERT macros return without a value and cannot be used
        // in a function that returns one. The collected errors are printed on failure.
        EXPECT_TRUE(loaded.ok()) << errors;
        auto* tree = rig.customer->gameObject()->AddComponent<eng::bt::BehaviorTree>();
        tree->SetGraph(loaded.graph);
        // The tree starts before the caller can touch its variables or the customer, which is why
        // many tests set those up and then restart it.
        tree->StartBehavior();
        return tree;
    }
    // Game seconds until the tree completes (frames of 1/60 s), or -1 past `limit`.
    float SecondsUntilDone(eng::bt::BehaviorTree* tree, float limit) {
        const float start = eng::Time::time();
        // The state is looked at before a frame is run, so a tree that is already complete gives
        // 0. Callers that assert a result above 0 therefore demand that at least one frame was
        // needed, and the -1 of a timeout fails them too.
        while (tree->state() != State::Completed) {
            if (eng::Time::time() - start > limit) return -1;
            Frame();
        }
        return eng::Time::time() - start;
    }
    test::CustomerRig rig;
};

TEST_F(CustomerTasksTest, TheCafeIsInSightWithinTenMetresAndNinetyDegrees) {
    test::CityRig city;
    city.Build();
    world->Customer()->RegisterCity(city.city);
    const eng::Vector3 door = city.door->position();
    struct Case {
        float distance, yaw;
        // Each limit is tried just inside and just outside: 9.9 and 10.1 m, 89 and 91 degrees. The
        // -91 case covers the other side, where an angle compared without regard to its sign would
        // slip through.
        S result;
    } cases[] = {{9.9f, 0, S::Success},
                 {10.1f, 0, S::Failure},
                 {9.9f, 89, S::Success},
                 {9.9f, 91, S::Failure},
                 {9.9f, -91, S::Failure}};
    for (const auto& c : cases) {
        auto* tree = Run("<VQBTCustomerIsCafeWithinSight/>");
        // The customer stands on the -z side of the door and looks along +z at yaw 0, so yaw is
        // the angle away from the door. With the 1.5 m of height counted, 9.9 m would become about
        // 10.01 m, so the Success cases rest on height not adding to the distance. Position and
        // rotation must be set before the frame that ticks the task.
        rig.customer->transform()->SetPosition(door + eng::Vector3{0, 1.5f, -c.distance});
        rig.customer->transform()->SetRotation(eng::Math::Euler(0, c.yaw, 0));
        Frame();
        EXPECT_EQ(tree->result(), c.result) << c.distance << " m, " << c.yaw << " deg";
        eng::Object::Destroy(rig.customer->gameObject());
    }
}

TEST_F(CustomerTasksTest, StrollingTimeAddsUpOverEveryTickUntilTheMaximum) {
    // UntilSuccess runs the task again after each failure, so the time has to add up across many
    // short runs of the same task.
    auto* tree = Run("<UntilSuccess><VQBTCustomerCheckStrollingTime/></UntilSuccess>");
    const float t = SecondsUntilDone(tree, 40);
    EXPECT_NEAR(t, 30.f, 0.05f);
    // A restarted tree starts counting again from nothing.
    tree->RestartBehavior();
    // One second is far below the limit. Had the 30 s been kept over the restart, the tree would
    // have completed by now.
    Frames(60);
    EXPECT_EQ(tree->state(), State::Running);
}

TEST_F(CustomerTasksTest, WaitBySpeedScalesWithTimeSpeedAndSkipsPausedTime) {
    auto* tree = Run(R"(<VQBTWaitBySpeed waitTime="3" TimeSpeed="2"/>)");
    // A wait of 3 at speed 2 takes 3 / 2 = 1.5 s.
    EXPECT_NEAR(SecondsUntilDone(tree, 5), 1.5f, 0.05f);
    tree->RestartBehavior();
    Frames(30);
    tree->PauseBehavior();
    Frames(600);
    tree->ResumeBehavior();
    // 30 frames used 0.5 s of the 1.5 s and the pause lasted 600 / 60 = 10 s, so 1 s is left and
    // the sum is 11.5. If the pause counted as waiting, nothing would be left and the sum would
    // stay near 10.5.
    EXPECT_NEAR(SecondsUntilDone(tree, 15) + 10.5f, 11.5f, 0.1f);
}

TEST_F(CustomerTasksTest, MoveToPositionFollowsItsTargetAndMoveToTransformDoesNot) {
    auto* tree = Run(R"(<VQBTMoveToPosition TargetPoition="{Target}" LookForwardOnArrival="false"/>)",
                     R"(<Variable name="Target" type="Vector3" value="6, 0, 0"/>)");
    Frames(30);
    // After half a second on the way to x 6 the variable changes, and the customer has to end at
    // the new place, which shows that the task reads its target while it moves.
    tree->SetVariableValue("Target", eng::Vector3{0, 0, 6});
    ASSERT_GT(SecondsUntilDone(tree, 10), 0);
    EXPECT_EQ(tree->result(), S::Success);
    EXPECT_LT(eng::Math::Distance(rig.customer->transform()->position(), {0, 0, 6}), 0.2f);
    EXPECT_FALSE(rig.agent->enabled()) << "the agent is switched off on arrival";

    auto* target = eng::GameObject::Create("Target")->transform();
    target->SetPosition({6, 0, 0});
    // `rig` now holds a second customer, and the distance below is measured from that one.
    tree = Run(R"(<VQBTMoveToTransform TargetDestination="{Target}" LookForwardOnArrival="false"/>)",
               R"(<Variable name="Target" type="Transform"/>)");
    tree->SetVariableValue<eng::Transform*>("Target", target);
    tree->RestartBehavior();
    tree->SetVariableValue<eng::Transform*>("Target", target);
    Frames(2);
    // The two frames before this let the move begin towards x 6. Shifting the transform afterwards
    // must not draw the customer along, so it still arrives near the old place.
    target->SetPosition({0, 0, 6});
    ASSERT_GT(SecondsUntilDone(tree, 10), 0);
    EXPECT_LT(eng::Math::Distance(rig.customer->transform()->position(), {6, 0, 0}), 0.9f);
}

TEST_F(CustomerTasksTest, WithoutAnAgentThePositionMoveFailsAndTheTransformMoveWaitsForever) {
    auto* tree = Run(R"(<VQBTMoveToPosition TargetPoition="1, 0, 0"/>)", "", false);
    Frame();
    EXPECT_EQ(tree->result(), S::Failure);
    tree = Run(R"(<VQBTMoveToTransform TargetDestination="{Target}"/>)",
               R"(<Variable name="Target" type="Transform"/>)", false);
    // Over 300 frames, 5 s, the task neither fails nor succeeds. A graph cannot count on a failure
    // to get out of this state.
    Frames(300);
    EXPECT_EQ(tree->state(), State::Running);
}

TEST_F(CustomerTasksTest, AMoveWithinTheStopDistanceCountsAsArrivedWithoutAsking) {
    auto* target = eng::GameObject::Create("Target")->transform();
    target->SetPosition({0.5f, 0, 0});
    auto* tree = Run(R"(<VQBTMoveToTransform TargetDestination="{Target}" LookForwardOnArrival="false"
        OverrideStopDistance="true" StopDistance="0.8"/>)",
                     R"(<Variable name="Target" type="Transform"/>)");
    tree->SetVariableValue<eng::Transform*>("Target", target);
    tree->RestartBehavior();
    tree->SetVariableValue<eng::Transform*>("Target", target);
    // Counted after the restart and before the first frame, so a destination requested by the
    // task's run would show as a difference. The target is 0.5 away, inside the stop distance of
    // 0.8.
    const size_t asked = eng::FakeNavigation::requestedDestinations().size();
    ASSERT_GT(SecondsUntilDone(tree, 1), 0);
    EXPECT_EQ(eng::FakeNavigation::requestedDestinations().size(), asked);
}

class DeskTasksTest : public CustomerTasksTest {
protected:
    void SetUp() override {
        CustomerTasksTest::SetUp();
        desk = test::BuildTestDesk();
        world->Stock()->CashierDesk_Register(desk.desk);
        // A line with a single point, so one occupant is enough to fill it.
        line = test::AddTestWaitLine(desk.desk, {0, 0, -1}, 1);
    }
    test::DeskRig desk;
    VQCustomerWaitLine* line = nullptr;
};

TEST_F(DeskTasksTest, AFullFrontDeskLineIsWaitedOutForTwentySecondsOnlyWithGoods) {
    auto* someone = eng::GameObject::Create("Someone");
    ASSERT_NE(line->OccupyTail(someone), nullptr);
    const std::string vars = R"(<Variable name="Goods" type="VQSharedRecipeTypeList"/>
        <Variable name="Line" type="VQSharedWaitLine"/><Variable name="Index" type="int"/>)";
    const std::string task = R"(<VQBTNPCFrontDeskOccupy PurchaseRecipe="{Goods}" CurrentWaitLine="{Line}"
        CurrentWaitLineIndex="{Index}"/>)";
    auto* tree = Run(task, vars);
    // The desk type is stored on the customer, which exists only once Run() has returned; the
    // restart lets the task begin with it in place.
    rig.customer->SetTargetCashierDeskType(VQInteractableType::VQType::CashierDesk_FrontDesk2);
    tree->RestartBehavior();
    Frame();
    EXPECT_EQ(tree->result(), S::Failure) << "nothing bought: no reason to wait";

    tree = Run(task, vars);
    rig.customer->SetTargetCashierDeskType(VQInteractableType::VQType::CashierDesk_FrontDesk2);
    tree->RestartBehavior();
    // The list is passed as a shared pointer to a vector. It is the one difference from the run
    // above, and it turns the immediate failure into a 20 s wait that still ends in Failure.
    tree->SetVariableValue("Goods", std::make_shared<std::vector<R>>(std::vector<R>{R::CakeChocolate}));
    EXPECT_NEAR(SecondsUntilDone(tree, 25), 20.f, 0.1f);
    EXPECT_EQ(tree->result(), S::Failure);
}

TEST_F(DeskTasksTest, MakeOrderWaitsForAServerAndSucceedsOnceTheDeskTookTheOrder) {
    auto* tree = Run(R"(<UntilSuccess><VQBTCustomerMakeOrder TargetCashierDeskType="CashierDesk_FrontDesk2"
        PurchaseFrontRecipe="{Drinks}" CurrentFrontRecipe="{Index}"/></UntilSuccess>)",
                     R"(<Variable name="Drinks" type="VQSharedRecipeTypeList" value="CoffeeEspresso"/>
        <Variable name="Index" type="int"/>)");
    // The drink is given twice, in the tree's variable for the task and on the customer itself.
    rig.customer->SetPurchaseFrontRecipes({R::CoffeeEspresso});
    // UntilSuccess hides failed attempts, so an order that cannot be placed yet shows as Running.
    // The test removes one obstacle at a time: first the customer is registered at the desk, then
    // a server takes its place.
    Frames(10);
    EXPECT_EQ(tree->state(), State::Running) << "not the desk's customer yet";
    ASSERT_TRUE(desk.desk->PendingOrder_RegisterCustomer(rig.customer));
    Frames(10);
    EXPECT_EQ(tree->state(), State::Running) << "nobody serves";
    // Being registered is not enough to place the order: the desk holds none until someone serves.
    EXPECT_EQ(desk.desk->PendingOrder(), R::None);
    test::RecordingCharacterPlayer* player =
        eng::GameObject::Create("Server")->AddComponent<test::RecordingCharacterPlayer>();
    ASSERT_TRUE(desk.desk->Occupy(player));
    Frame();
    EXPECT_EQ(tree->result(), S::Success);
    EXPECT_EQ(desk.desk->PendingOrder(), R::CoffeeEspresso);
    // The index is the order's place in the customer's list of drinks, and the only drink is at 0.
    EXPECT_EQ(desk.desk->PendingOrderIndex(), 0);
    EXPECT_NE(rig.customer->ChatDialogRecipe(), nullptr) << "the drink shows in the bubble";
}

TEST_F(DeskTasksTest, ACustomerGoesInOnlyForSomethingItCanGetThere) {
    const std::string vars = R"(<Variable name="Goods" type="VQSharedRecipeTypeList"/>
        <Variable name="Drinks" type="VQSharedRecipeTypeList"/>)";
    const std::string task = R"(<VQBTCustomerCanGoIntoCafe PurchaseRecipe="{Goods}" PurchaseFrontRecipe="{Drinks}"/>)";
    using List = std::vector<R>;
    struct Case {
        const char* what;
        List goods, drinks;
        bool lineFull;
        S expected;
    };
    // No plate holds the goods in this world: only a drink at a desk with room lets it in.
    const Case cases[] = {
        {"nothing wanted", {}, {}, false, S::Failure},
        {"goods no plate holds", {R::CakeChocolate}, {}, false, S::Failure},
        {"a drink, the desk's line full", {}, {R::CoffeeEspresso}, true, S::Failure},
        {"a drink, room at the desk", {}, {R::CoffeeEspresso}, false, S::Success},
        {"goods and a drink with room", {R::CakeChocolate}, {R::CoffeeEspresso}, false, S::Success},
    };
    auto* someone = eng::GameObject::Create("Someone");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lineFull) {
            ASSERT_NE(line->OccupyTail(someone), nullptr);
        } else {
            // Also called when `someone` holds no point, as in the first case. The task itself
            // must not take a place: the line has one point, the fourth case succeeds with it, and
            // the fifth still has to find it free.
            line->UnoccupyPoint(someone);
        }
        auto* tree = Run(task, vars);
        rig.customer->SetTargetCashierDeskType(VQInteractableType::VQType::CashierDesk_FrontDesk2);
        tree->RestartBehavior();
        tree->SetVariableValue("Goods", std::make_shared<List>(c.goods));
        tree->SetVariableValue("Drinks", std::make_shared<List>(c.drinks));
        Frame();
        EXPECT_EQ(tree->result(), c.expected);
    }
}

TEST_F(DeskTasksTest, WaitLineStepsForwardOnlyIntoAFreePoint) {
    auto* lineObject = test::AddTestWaitLine(desk.desk, {0, 0, -1}, 3);
    auto* someone = eng::GameObject::Create("Someone");
    const std::string task =
        R"(<VQBTMoveToNextWaitLine CurrentWaitLine="{Line}" CurrentWaitLineIndex="{Index}"
        TargetDestination="{Next}"/>)";
    const std::string vars =
        R"(<Variable name="Line" type="VQSharedWaitLine"/><Variable name="Index" type="int"/>
        <Variable name="Next" type="Transform"/>)";
    auto* tree = Run(task, vars);
    lineObject->ChangeOccupyingPoint(someone, 1);
    // The customer stands at 2 behind `someone` at 1, while 0 is free. The failure below shows
    // that the task looks at the next point only and does not jump ahead. Index is not set here,
    // so the customer's place has to come from the line's own record.
    lineObject->ChangeOccupyingPoint(rig.customer->gameObject(), 2);
    tree->RestartBehavior();
    tree->SetVariableValue<VQCustomerWaitLine*>("Line", lineObject);
    Frame();
    EXPECT_EQ(tree->result(), S::Failure) << "the point in front is taken";
    lineObject->UnoccupyPoint(someone);
    tree->RestartBehavior();
    tree->SetVariableValue<VQCustomerWaitLine*>("Line", lineObject);
    Frame();
    EXPECT_EQ(tree->result(), S::Success);
    EXPECT_EQ(lineObject->GetOccupyedPointIndex(rig.customer->gameObject()), 1);
    // Next is an output: the task writes the transform of the point it has just taken, for a later
    // move to walk to.
    EXPECT_EQ(tree->GetVariableValue<eng::Transform*>("Next"), lineObject->GetWaitPointAt(1));
}

TEST_F(CustomerTasksTest, StatusTasksWriteAndCompareThroughTheBoundProperty) {
    // Both variables are bound to properties of the customer, so a write to the variable reaches
    // the component and a read comes back from it. The three tasks finish at once, and the
    // sequence gets through them in a single frame.
    auto* tree = Run(
        R"(<Sequence>
          <VQBTCustomerSetStatus statusValue="EatInTable" storeResult="{Status}"/>
          <VQBTCustomerStatusComparison status1="{Status}" status2="EatInTable"/>
          <VQBTSetIntAdd addingValue="2" storeResult="{Chair}"/>
        </Sequence>)",
        R"(<Variable name="Status" type="VQSharedCustomerStatus" component="VQPfNPCCustomer" property="CurrentStatus"/>
        <Variable name="Chair" type="int" component="VQPfNPCCustomer" property="CurrentTableChairIndex"/>)");
    Frame();
    EXPECT_EQ(tree->result(), S::Success);
    EXPECT_EQ(rig.customer->CurrentStatus(), VQCustomerStatus::EatInTable);
    EXPECT_EQ(rig.customer->CurrentTableChairIndex(), 1) << "-1 + 2";
}

TEST_F(CustomerTasksTest, SittingDownSlidesOntoTheSeatAndAMovedTableCancelsIt) {
    auto* table = eng::GameObject::Create("Table")->AddComponent<VQPfTableBase>();
    auto* seat = eng::GameObject::Create("Seat")->transform();
    seat->SetPosition({1, 0, 0});
    const std::string vars =
        R"(<Variable name="Table" type="VQSharedTable"/><Variable name="Seat" type="Transform"/>)";
    const std::string task = R"(<VQBTCustomerSitOnTheChair CurrentTable="{Table}" CurrentChairIndex="0"
        TargetPosition="{Seat}" SittingDuration="0.5"/>)";
    auto* tree = Run(task, vars);
    // The variables are written both before and after the restart, so the task has its table and
    // seat whichever start it reads them from.
    tree->SetVariableValue<VQPfTableBase*>("Table", table);
    tree->SetVariableValue<eng::Transform*>("Seat", seat);
    tree->RestartBehavior();
    tree->SetVariableValue<VQPfTableBase*>("Table", table);
    tree->SetVariableValue<eng::Transform*>("Seat", seat);
    Frames(15);
    // 15 frames are 0.25 s, half of the 0.5 s slide, so the customer is half-way between x 0 and x
    // 1.
    EXPECT_NEAR(rig.customer->transform()->position().x, 0.5f, 0.05f);
    // The 0.25 added is the time already spent above, so the sum is the whole sitting duration.
    EXPECT_NEAR(SecondsUntilDone(tree, 2) + 0.25f, 0.5f, 0.05f);
    EXPECT_EQ(tree->result(), S::Success);
    EXPECT_NEAR(rig.customer->transform()->position().x, 1.f, 1e-4f);

    tree = Run(task, vars);
    tree->SetVariableValue<VQPfTableBase*>("Table", table);
    // The table is already being relocated when the task gets its first frame, and that frame ends
    // it with Failure.
    table->SetIsRelocating(true);
    Frame();
    EXPECT_EQ(tree->result(), S::Failure);
}

TEST_F(CustomerTasksTest, AMealLastsItsDurationPlusAnyPauseAndEndsWithTheArmsDown) {
    // Equal bounds of 7 leave no room for chance in the animation period, and 15 is not a multiple
    // of 7, so the meal cannot simply end with a period.
    const std::string task = R"(<VQBTCustomerEatFoodOnTable DurationEat="15" EatingAnimPeriodMin="7"
        EatingAnimPeriodMax="7"/>)";
    auto* tree = Run(task);
    // Puts the arms into the eating pose first, so that the 0 checked at the end is a change made
    // by the task.
    rig.anim->AnimUpperEating();
    EXPECT_NEAR(SecondsUntilDone(tree, 20), 15.f, 0.05f);
    EXPECT_EQ(rig.animator->GetInteger(VQAnimCustomer::IdAnimUpperValue()), 0);

    tree = Run(task);
    Frames(300);
    tree->PauseBehavior();
    Frames(300);
    tree->ResumeBehavior();
    // 5 s were eaten and 5 s paused, the 10 added here. 15 - 5 = 10 s remain after resuming, which
    // makes 20; if the pause had counted as eating, the sum would be 15.
    EXPECT_NEAR(SecondsUntilDone(tree, 20) + 10.f, 20.f, 0.1f);
}

// The seat a leaving customer frees: only its own. Standing up after the meal leaves its trash and
// gives the chair away; the clean-up before going home clears a seat the customer still holds
// (a meal cut short) and leaves alone the next diner who sat down in the meantime.
TEST_F(CustomerTasksTest, ALeavingCustomerFreesOnlyItsOwnSeat) {
    test::RegisterTestTrayTrash();
    // Bound to the customer's own properties, so the tasks see the seat written to the customer
    // below, and clearing the variable clears the customer's record.
    const std::string vars =
        R"(<Variable name="CurrentTable" type="VQSharedTable" component="VQPfNPCCustomer" property="CurrentTableToEat"/>)"
        R"(<Variable name="CurrentChairIndex" type="int" component="VQPfNPCCustomer" property="CurrentTableChairIndex"/>)";
    const std::string standUp = R"(<VQBTCustomerUnoccupyFromTable OccupyingTable="{CurrentTable}"
        OccupyingTableChairIndex="{CurrentChairIndex}" TipOnTable="0" LeaveTrash="true"/>)";
    const std::string cleanup = "<VQBTCustomerCleanupToGoHome/>";
    auto tray = [&] {
        auto* t = services->ObjectPool()->PopupObject<VQPfCustomerTray>(VQObjectPoolItemType::VQPfCustomerTray,
                                                                         nullptr);
        // The tray gets a cake before it goes to the table, so there is a meal that can be left
        // behind.
        t->PushItem(test::MakeTrayItem(VQInteractableType::VQType::FoodCake_Cheese), false);
        return t;
    };
    struct Case {
        const char* name;
        bool standsUpFirst;
    };
    for (const Case c : {Case{"the meal cut short", false}, Case{"stood up, the next diner seated", true}}) {
        SCOPED_TRACE(c.name);
        VQPfTableBase* table = test::BuildTestTable({true});
        auto* tree = Run(c.standsUpFirst ? standUp : cleanup, vars);
        VQPfNPCCustomer* leaving = rig.customer;
        int chair = -1;
        ASSERT_TRUE(table->TryOccupyTableForCustomer(leaving, chair));
        // The seat is recorded in two places: the table knows who sits on the chair, and the
        // customer knows its table and index. The tasks rely on both, so they are set to agree
        // before the restart.
        leaving->SetCurrentTableToEat(table);
        leaving->SetCurrentTableChairIndex(chair);
        ASSERT_TRUE(table->PushTrayOn(tray(), chair));
        tree->RestartBehavior();
        ASSERT_GE(SecondsUntilDone(tree, 1), 0.f);
        ASSERT_EQ(tree->result(), S::Success);
        if (!c.standsUpFirst) {
            EXPECT_FALSE(table->IsChairOccupiedByCustomer(chair)) << "the clean-up frees the seat it held";
            EXPECT_TRUE(table->HasTrayTrash(chair)) << "and leaves its tray as trash";
            continue;
        }
        EXPECT_FALSE(table->IsChairOccupiedByCustomer(chair));
        EXPECT_TRUE(table->HasTrayTrash(chair));
        EXPECT_EQ(leaving->CurrentTableToEat(), nullptr) << "the seat is no longer the customer's";
        // The busser takes the trash and the next diner sits down with its meal.
        ASSERT_TRUE(table->RemoveTrayTrash(chair));
        // Built without Run(), so `rig` and `leaving` still mean the first customer.
        test::CustomerRig next = test::BuildTestCustomer();
        int again = -1;
        ASSERT_TRUE(table->TryOccupyTableForCustomer(next.customer, again));
        // The next diner has to be on the very chair the first one left, or the checks at the end
        // would prove nothing.
        ASSERT_EQ(again, chair);
        ASSERT_TRUE(table->PushTrayOn(tray(), chair));
        // The first customer reaches the exit and cleans up.
        eng::Object::Destroy(tree);
        Frame();
        tree = leaving->gameObject()->AddComponent<eng::bt::BehaviorTree>();
        // This graph declares no variables, so the clean-up has to go by the customer's own
        // record. That was emptied on standing up, and the chair must therefore be left alone.
        tree->SetGraph(eng::bt::BehaviorGraphLoader::LoadText(
                           "<BehaviorTree name=\"T\">" + cleanup + "</BehaviorTree>", "t.xml")
                           .graph);
        tree->StartBehavior();
        ASSERT_GE(SecondsUntilDone(tree, 1), 0.f);
        EXPECT_TRUE(table->IsChairOccupiedBy(chair, next.customer)) << "the next diner keeps its chair";
        EXPECT_FALSE(table->HasTrayTrash(chair)) << "and its meal";
    }
}

TEST_F(CustomerTasksTest, ReturnToPoolFailsWithoutACustomer) {
    // The tree is put together by hand because Run() would attach it to a customer. Without that
    // component the task has to end with Failure in its first frame.
    auto* go = eng::GameObject::Create("NotACustomer");
    auto* tree = go->AddComponent<eng::bt::BehaviorTree>();
    tree->SetGraph(eng::bt::BehaviorGraphLoader::LoadText(
                       "<BehaviorTree name=\"T\"><VQBTCustomerReturnToPool/></BehaviorTree>", "t.xml")
                       .graph);
    tree->StartBehavior();
    Frame();
    EXPECT_EQ(tree->result(), S::Failure);
}

}  // namespace
}  // namespace cafe
