// The tree component's states, the manager's ticking, restarts and stops from inside a tick.
#include "BtFixture.h"
#include "engine/bt/BehaviorManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace eng::bt::test {
namespace {

using BtLifecycle = BtTest;

// Task 1 succeeds in the first tick and task 2 then stays Running, so this tree does not complete
// by itself. It is built before the tests run, which works because Graph uses nothing but its
// arguments, neither registered types nor the journal.
const std::string kRunning =
    Graph("<Sequence><TestAction id=\"1\"/><TestAction id=\"2\" result=\"3\"/></Sequence>");

// Nests a Running action in an open gate in a repeater. The action must close before the gate
// around it, and the extra frame after the stop must add nothing.
TEST_F(BtLifecycle, StopSendsOnEndToRunningTasksChildrenFirst) {
    BehaviorTree* tree =
        StartTree(Graph("<Repeater repeatForever=\"true\"><TestGate open=\"true\">"
                        "<TestAction id=\"1\" result=\"3\"/></TestGate></Repeater>"));
    Frame();
    Journal().clear();
    tree->StopBehavior();
    EXPECT_EQ(JournalText(), "1.end gate.leave");
    EXPECT_EQ(tree->state(), BehaviorTree::State::Stopped);
    Frame();
    EXPECT_EQ(JournalText(), "1.end gate.leave");
}

// Only task 2 is running at this point, so it alone gets the pause hooks. After enabling, the next
// entry is "2.tick" with no second "2.start": the task carries on where it was.
TEST_F(BtLifecycle, DisabledComponentPausesItsTreeAndResumesWhenEnabled) {
    BehaviorTree* tree = StartTree(kRunning);
    Frame();
    Journal().clear();
    tree->SetEnabled(false);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Paused);
    Frames(3);
    tree->SetEnabled(true);
    Frame();
    EXPECT_EQ(JournalText(), "2.pause 2.resume 2.tick");
}

// No frame follows the second SetActive, so "2.resume" must come from that call itself rather than
// from the next tick.
TEST_F(BtLifecycle, InactiveOwnerPausesTheTreeLikeADisabledComponent) {
    GameObject* go = nullptr;
    BehaviorTree* tree = StartTree(kRunning, &go);
    Frame();
    Journal().clear();
    go->SetActive(false);
    Frames(2);
    go->SetActive(true);
    EXPECT_EQ(JournalText(), "2.pause 2.resume");
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
}

// The empty journal shows that not even set-up ran: toggling the flag does not stand in for
// StartBehavior.
TEST_F(BtLifecycle, EnabledFlagAloneDoesNotStartAStoppedTree) {
    BehaviorTree* tree = MakeTree(kRunning);
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Stopped);
    EXPECT_TRUE(Journal().empty());
}

// Splits set-up from ticking. OnAwake runs inside StartBehavior even though the component is
// disabled, and since no task has started yet, neither a pause nor a resume entry appears.
TEST_F(BtLifecycle, StartWhileDisabledSetsUpButWaitsForEnable) {
    BehaviorTree* tree = MakeTree(kRunning);
    tree->SetEnabled(false);
    tree->StartBehavior();
    Frames(2);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Paused);
    EXPECT_EQ(JournalText(), "1.awake 2.awake");
    tree->SetEnabled(true);
    Frame();
    EXPECT_EQ(JournalText(), "1.awake 2.awake 1.start 1.tick 1.end 2.start 2.tick");
}

// Runs a tree that writes one plain variable, one bound variable and a timer's output, restarts
// it, and checks what each of them holds before and after further frames.
TEST_F(BtLifecycle, ManagerRestartGivesFreshTaskStateAndResetsUnboundVariables) {
    GameObject* go = nullptr;
    BehaviorTree* tree =
        StartTree(Graph("<Sequence><SetSharedInt targetValue=\"7\" targetVariable=\"{Visits}\"/>"
                        "<SetSharedInt targetValue=\"5\" targetVariable=\"{Score}\"/>"
                        "<UntilSuccess><TestStrollTimer limit=\"100\" "
                        "elapsedOut=\"{Elapsed}\"/></UntilSuccess></Sequence>",
                        "<Variable name=\"Visits\" type=\"int\" value=\"1\"/>"
                        "<Variable name=\"Elapsed\" type=\"float\" value=\"0\"/>"
                        "<Variable name=\"Score\" type=\"int\" component=\"TestScore\" property=\"Score\"/>"),
                  &go);
    // Added after the tree has started but before its first frame, so the component is there when
    // the first tick writes 5 through the binding.
    auto* score = go->AddComponent<TestScore>();
    Frames(30);
    EXPECT_EQ(tree->GetVariableValue<int>("Visits"), 7);
    // The limit of 100 is far off, so the timer fails at each tick and UntilSuccess runs it again.
    // The time still adds up, 30 frames making 0.5 seconds, because the clock is reset in OnAwake
    // and not in OnStart.
    EXPECT_NEAR(tree->GetVariableValue<float>("Elapsed"), 30.f / 60.f, 1e-3f);
    ASSERT_TRUE(BehaviorManager::HasInstance());
    // 42 is neither the component's default of 0 nor the 5 written by the tree, so reading it back
    // later proves that nothing overwrote it.
    score->SetScore(42);

    // Called outside a tick, the restart is complete on return, which is why the variables are
    // read without a frame in between.
    BehaviorManager::Instance().Restart(tree);
    EXPECT_EQ(tree->GetVariableValue<int>("Visits"), 1);
    EXPECT_EQ(tree->GetVariableValue<float>("Elapsed"), 0.f);
    // A bound variable keeps reading its property; the restart writes nothing into it.
    EXPECT_EQ(tree->GetVariableValue<int>("Score"), 42);
    // Taken before the new run ticks. Exactly one more write in three frames means the Sequence
    // passed its second task once and then stayed in the timer.
    const int writes = score->writes;
    Frames(3);
    EXPECT_EQ(score->writes, writes + 1);
    // The timer starts from zero again instead of carrying the last visit's time.
    EXPECT_NEAR(tree->GetVariableValue<float>("Elapsed"), 3.f / 60.f, 1e-4f);
}

TEST_F(BtLifecycle, StartFromStoppedBuildsAFreshInstanceButResumeKeepsIt) {
    BehaviorTree* tree = StartTree(Graph("<TestStrollTimer limit=\"100\" elapsedOut=\"{E}\"/>",
                                         "<Variable name=\"E\" type=\"float\"/>"));
    // A failing root completes; keep it alive with a repeat.
    tree->SetGraph(
        Load(Graph("<UntilSuccess><TestStrollTimer limit=\"100\" elapsedOut=\"{E}\"/></UntilSuccess>",
                   "<Variable name=\"E\" type=\"float\"/>")));
    // SetGraph is followed by a restart so that the new graph, not the one started above, is what
    // runs.
    tree->RestartBehavior();
    Frames(10);
    tree->PauseBehavior();
    Frames(5);
    tree->StartBehavior();  // resumes
    Frame();
    // Ten frames before the pause and one after the resume make 11/60; the five paused frames add
    // no time.
    EXPECT_NEAR(tree->GetVariableValue<float>("E"), 11.f / 60.f, 1e-3f);
    tree->StopBehavior();
    tree->StartBehavior();
    Frame();
    // Stopping and starting sets the tasks up anew, so the clock has seen a single frame.
    EXPECT_NEAR(tree->GetVariableValue<float>("E"), 1.f / 60.f, 1e-4f);
}

// Compares tick counts instead of the journal, so it notices a tick even if no task would record
// it.
TEST_F(BtLifecycle, NoTicksAtTimeScaleZero) {
    BehaviorTree* tree = StartTree(kRunning);
    Frame();
    const int64_t ticks = tree->tickCount();
    Time::SetTimeScale(0.f);
    Frames(10);
    EXPECT_EQ(tree->tickCount(), ticks);
    Time::SetTimeScale(1.f);
    Frame();
    // Exactly one more tick: the ten frames at scale zero are not made up for afterwards.
    EXPECT_EQ(tree->tickCount(), ticks + 1);
}

// Both trees are started before the first frame, so each must have one tick for each of the four
// frames.
TEST_F(BtLifecycle, TreesTickOncePerFrame) {
    BehaviorTree* a = StartTree(kRunning);
    BehaviorTree* b = StartTree(kRunning);
    Frames(4);
    EXPECT_EQ(a->tickCount(), 4);
    EXPECT_EQ(b->tickCount(), 4);
    EXPECT_EQ(BehaviorManager::Instance().TreeCount(), 2);
}

TEST_F(BtLifecycle, StopFromInsideATickUnwindsWithoutRunningFurtherTasks) {
    BehaviorTree* tree = StartTree(Graph("<Sequence><TestAction id=\"1\" result=\"3\"/></Sequence>"));
    tree->SetGraph(
        Load(Graph("<Parallel><Sequence><TestHook/><TestAction id=\"2\"/></Sequence>"
                   "<TestAction id=\"3\" result=\"3\"/></Parallel>")));
    tree->RestartBehavior();
    // Set after the restart, as no tick has run yet and set-up does not call the hook's callback.
    TestHook::Callback() = [](TestHook& h) { h.tree()->StopBehavior(); };
    Journal().clear();
    Frame();
    // Both ways of going on are ruled out: task 2, next in the same Sequence, and task 3, the next
    // Parallel child, must not start.
    EXPECT_EQ(JournalText(), "hook");
    EXPECT_EQ(tree->state(), BehaviorTree::State::Stopped);
    Frame();
    EXPECT_EQ(JournalText(), "hook");
}

// Task 1 comes first in the Parallel, so it is already Running when the hook destroys the owner.
// The tree pointer is not kept, because the component goes away with its object.
TEST_F(BtLifecycle, DestroyingTheOwnerFromInsideATickIsSafe) {
    GameObject* go = nullptr;
    StartTree(Graph("<Parallel><TestAction id=\"1\" result=\"3\"/><TestHook/></Parallel>"), &go);
    TestHook::Callback() = [](TestHook& h) { Object::Destroy(h.gameObject()); };
    Frame();
    Frames(2);
    EXPECT_EQ(BehaviorManager::Instance().TreeCount(), 0);
    // The running action was ended on the way out.
    EXPECT_EQ(JournalText(), "1.awake 1.start 1.tick hook 1.end");
}

// The tick that asked for the restart stops after the hook, and the new set-up follows, giving
// "hook 1.awake". The second frame runs the hook again from the top and then reaches task 1.
TEST_F(BtLifecycle, RestartRequestedInsideATickTakesEffectAfterIt) {
    BehaviorTree* tree =
        StartTree(Graph("<Sequence><TestHook/><TestAction id=\"1\" result=\"3\"/></Sequence>"));
    int restarts = 0;
    TestHook::Callback() = [&restarts](TestHook& h) {
        // The restarted tree runs the hook again, so without the counter each tick would ask for
        // another restart and task 1 would not start.
        if (restarts++ == 0) BehaviorManager::Instance().Restart(h.tree());
    };
    Journal().clear();
    Frame();
    EXPECT_EQ(JournalText(), "hook 1.awake");
    Frame();
    EXPECT_EQ(JournalText(), "hook 1.awake hook 1.start 1.tick");
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
}

// The first check needs a context in which no tree has been started. After the reset a new tree
// must bring the manager back, and its tick proves that the new manager drives it.
TEST_F(BtLifecycle, ManagerExistsOnlyOnceATreeStartedInThisContext) {
    EXPECT_FALSE(BehaviorManager::HasInstance());
    StartTree(kRunning);
    EXPECT_TRUE(BehaviorManager::HasInstance());
    Engine::Reset();
    EXPECT_FALSE(BehaviorManager::HasInstance());
    BehaviorTree* tree = StartTree(kRunning);
    Frame();
    EXPECT_EQ(tree->tickCount(), 1);
}

// The clone is Stopped although its source is Running. It can then be started without a SetGraph
// call, which shows that the graph came along with the copy.
TEST_F(BtLifecycle, ClonedTreeTakesTheGraphButNotTheRunningInstance) {
    GameObject* go = nullptr;
    StartTree(kRunning, &go);
    Frame();
    GameObject* copy = eng::Instantiate(go, nullptr);
    auto* clone = copy->GetComponent<BehaviorTree>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->state(), BehaviorTree::State::Stopped);
    clone->StartBehavior();
    Frame();
    EXPECT_EQ(clone->state(), BehaviorTree::State::Running);
}

// Compares the whole text, spacing included. The ">" marks the tasks on the running path, while
// the finished task keeps its last status without a mark. The name "test.xml" is the one that Load
// passes to the loader.
TEST_F(BtLifecycle, DebugViewShowsTheRunningPathAndLastStatuses) {
    BehaviorTree* tree =
        StartTree(Graph("<Sequence bt-label=\"main\"><TestAction id=\"1\"/>"
                        "<TestAction id=\"2\" result=\"3\"/></Sequence>",
                        "<Variable name=\"Count\" type=\"int\" value=\"4\"/>"));
    Frame();
    EXPECT_EQ(tree->DebugText(),
              "BehaviorTree (test.xml) Running, tick 1\n"
              "> Sequence \"main\" [Running]\n"
              "    TestAction [Success]\n"
              ">   TestAction [Running]\n"
              "Variables:\n"
              "  Count = 4\n");
}

}  // namespace
}  // namespace eng::bt::test
