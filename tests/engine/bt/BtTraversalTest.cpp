// Composites, decorators and how a tick walks the tree.
#include "BtFixture.h"

namespace eng::bt::test {
namespace {

using BtTraversal = BtTest;

// Writes the status as its number because the task's `result` field is a shared int. The status is
// fixed for the life of the tree; tests that need it to change bind the field to a variable
// instead.
std::string Leaf(int id, TaskStatus s) {
    return "<TestAction id=\"" + std::to_string(id) + "\" result=\"" + std::to_string(int(s)) + "\"/>";
}

// Short names keep the tables below readable. The XML variable called "R" in several tests is
// unrelated to the constant of that name.
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus R = TaskStatus::Running;

// One row of the table: children get ids from 1 upward in list order, so `ticked` "1 2" with three
// children means the third was not reached.
struct CompositeCase {
    const char* composite;
    std::vector<TaskStatus> children;
    TaskStatus expected;
    std::string ticked;  // ids of the children that ran, in order
};

// Builds each composite from its row, runs one frame, and reduces the journal to the ids that
// ticked. Rows with a Running child check that the composite stops there too: {S, R, S} in a
// Sequence gives "1 2".
TEST_F(BtTraversal, SequenceAndSelectorStopAtTheRightChildWithinOneTick) {
    const std::vector<CompositeCase> cases = {
        {"Sequence", {S, S, S}, S, "1 2 3"}, {"Sequence", {S, F, S}, F, "1 2"},
        {"Sequence", {F, S}, F, "1"},        {"Sequence", {S, R, S}, R, "1 2"},
        {"Selector", {F, F, S}, S, "1 2 3"}, {"Selector", {F, S, F}, S, "1 2"},
        {"Selector", {F, F}, F, "1 2"},      {"Selector", {F, R, S}, R, "1 2"},
    };
    for (const CompositeCase& c : cases) {
        // Drops the entries of the previous row, whose ids are the same.
        Journal().clear();
        std::string body = std::string("<") + c.composite + ">";
        for (size_t i = 0; i < c.children.size(); ++i)
            body += Leaf(int(i + 1), c.children[i]);
        body += std::string("</") + c.composite + ">";
        BehaviorTree* tree = StartTree(Graph(body));
        Frame();
        std::string ticked;
        for (const std::string& e : Journal()) {
            // The suffix ".tick" has five characters, so the size test keeps substr from starting
            // before the string and demands an id in front. "1.tick" yields "1", while "1.awake"
            // and "1.start" are skipped.
            if (e.size() > 5 && e.substr(e.size() - 5) == ".tick") {
                if (!ticked.empty()) ticked += ' ';
                ticked += e.substr(0, e.size() - 5);
            }
        }
        SCOPED_TRACE(body);
        EXPECT_EQ(ticked, c.ticked);
        // A running tree has no final result yet, so its state is checked instead.
        if (c.expected == R) {
            EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
        } else {
            EXPECT_EQ(tree->state(), BehaviorTree::State::Completed);
            EXPECT_EQ(tree->result(), c.expected);
        }
        // Rows with a Running child leave a live tree behind, which would go on writing ticks into
        // the journal of later rows.
        Object::Destroy(tree->gameObject());
    }
}

// Keeps child 2 Running through a variable, then lets it succeed. The second frame adds just
// "2.tick": child 1 is not run again and child 2 is not started again.
TEST_F(BtTraversal, TickResumesTheRunningBranchAndContinuesInTheSameTick) {
    BehaviorTree* tree = StartTree(Graph(
        "<Sequence>" + Leaf(1, S) + "<TestAction id=\"2\" result=\"{R}\"/>" + Leaf(3, S) + "</Sequence>",
        "<Variable name=\"R\" type=\"int\" value=\"3\"/>"));
    Frame();
    Frame();
    EXPECT_EQ(JournalText(), "1.awake 2.awake 3.awake 1.start 1.tick 1.end 2.start 2.tick 2.tick");
    Journal().clear();
    // The task reads its result at each tick, so the new value decides the next frame.
    tree->SetVariableValue("R", int(S));
    Frame();
    // The finished child lets the sequence go on to the next one in the same tick.
    EXPECT_EQ(JournalText(), "2.tick 2.end 3.start 3.tick 3.end");
    EXPECT_EQ(tree->result(), S);
}

// Both children tick in the first frame because neither has finished. When child 2 succeeds it
// ends first, and only then is child 1, still Running, closed with its own OnEnd.
TEST_F(BtTraversal, ParallelSelectorEndsTheLoserWithOnEndWhenOneSucceeds) {
    BehaviorTree* tree =
        StartTree(Graph("<ParallelSelector><TestAction id=\"1\" result=\"3\"/><TestAction id=\"2\" "
                        "result=\"{R}\"/></ParallelSelector>",
                        "<Variable name=\"R\" type=\"int\" value=\"3\"/>"));
    Frame();
    EXPECT_EQ(JournalText(), "1.awake 2.awake 1.start 1.tick 2.start 2.tick");
    Journal().clear();
    tree->SetVariableValue("R", int(S));
    Frame();
    EXPECT_EQ(JournalText(), "1.tick 2.tick 2.end 1.end");
    EXPECT_EQ(tree->result(), S);
}

// Child 1 fails in the first frame, but the tree must stay Running for as long as child 2 does.
TEST_F(BtTraversal, ParallelSelectorFailsOnlyWhenEveryChildFailed) {
    BehaviorTree* tree = StartTree(
        Graph("<ParallelSelector>" + Leaf(1, F) + "<TestAction id=\"2\" result=\"{R}\"/></ParallelSelector>",
              "<Variable name=\"R\" type=\"int\" value=\"3\"/>"));
    Frame();
    Frame();
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    // Removes the first two frames, so that the check below would show any new run of child 1.
    Journal().clear();
    tree->SetVariableValue("R", int(F));
    Frame();
    // The child that already failed is not run again.
    EXPECT_EQ(JournalText(), "2.tick 2.end");
    EXPECT_EQ(tree->result(), F);
}

// Child 1 is Running when child 2 fails. Child 3 appears only as "3.awake": the failure stops the
// pass before it starts, so it gets no OnEnd either.
TEST_F(BtTraversal, ParallelFailsOnTheFirstFailureAndEndsTheOthers) {
    BehaviorTree* tree = StartTree(Graph("<Parallel><TestAction id=\"1\" result=\"3\"/>" + Leaf(2, F) +
                                         "<TestAction id=\"3\" result=\"3\"/></Parallel>"));
    Frame();
    EXPECT_EQ(JournalText(), "1.awake 2.awake 3.awake 1.start 1.tick 2.start 2.tick 2.end 1.end");
    EXPECT_EQ(tree->result(), F);
}

// The first tree proves the count, the second the early end. Result 2 is Success, so the child
// keeps being repeated until the variable is set to Failure, which then becomes the tree's result.
TEST_F(BtTraversal, RepeaterCountsRunsAndCanEndOnFailure) {
    BehaviorTree* counted = StartTree(Graph("<Repeater count=\"3\">" + Leaf(1, S) + "</Repeater>"));
    // Far more frames than the three runs need, so a repeater that overran its count would show
    // extra ticks.
    Frames(10);
    ASSERT_EQ(counted->state(), BehaviorTree::State::Completed);
    EXPECT_EQ(counted->result(), S);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "1.tick"), 3);

    Journal().clear();
    BehaviorTree* failing =
        StartTree(Graph("<Repeater repeatForever=\"true\" endOnFailure=\"true\"><TestAction id=\"2\" "
                        "result=\"{R}\"/></Repeater>",
                        "<Variable name=\"R\" type=\"int\" value=\"2\"/>"));
    Frames(4);
    EXPECT_EQ(failing->state(), BehaviorTree::State::Running);
    failing->SetVariableValue("R", int(F));
    Frames(2);
    ASSERT_EQ(failing->state(), BehaviorTree::State::Completed);
    EXPECT_EQ(failing->result(), F);
}

// Both leaves fail at once, so the Selector finishes within the tick that started it. Five frames
// must give exactly five runs; without a pause between runs, an endless repeat would not return
// from the first tick.
TEST_F(BtTraversal, RepeatOverAnInstantChildRunsItOncePerTickInsteadOfSpinning) {
    BehaviorTree* tree = StartTree(Graph("<Repeater repeatForever=\"true\"><Selector>" + Leaf(1, F) +
                                         Leaf(2, F) + "</Selector></Repeater>"));
    Frames(5);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "1.tick"), 5);
}

TEST_F(BtTraversal, UntilSuccessRerunsAFailingChildEachTick) {
    BehaviorTree* tree = StartTree(Graph("<UntilSuccess><TestAction id=\"1\" result=\"{R}\"/></UntilSuccess>",
                                         "<Variable name=\"R\" type=\"int\" value=\"1\"/>"));
    Frames(3);
    // Counting starts rather than ticks shows that the child ended and began anew each frame,
    // instead of staying Running.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "1.start"), 3);
    tree->SetVariableValue("R", int(S));
    Frame();
    EXPECT_EQ(tree->result(), S);
}

// Each decorator settles within one frame, so its result can be read straight away. UntilFailure
// with a failing child reports that Failure unchanged.
TEST_F(BtTraversal, InverterAndReturnSuccessRewriteTheChildResult) {
    struct Case {
        const char* decorator;
        TaskStatus child, expected;
    };
    for (const Case& c : {Case{"Inverter", S, F}, Case{"Inverter", F, S}, Case{"ReturnSuccess", F, S},
                          Case{"ReturnSuccess", S, S}, Case{"UntilFailure", F, F}}) {
        BehaviorTree* tree = StartTree(
            Graph(std::string("<") + c.decorator + ">" + Leaf(1, c.child) + "</" + c.decorator + ">"));
        Frame();
        SCOPED_TRACE(c.decorator);
        EXPECT_EQ(tree->result(), c.expected);
    }
}

// While the gate is closed its Running status holds the Sequence back, so five frames leave only
// the set-up entries. Opening it lets everything finish in one frame, with "gate.leave" written
// before leaf 2 starts.
TEST_F(BtTraversal, WaitingDecoratorStaysRunningUntilItsConditionHolds) {
    BehaviorTree* tree = StartTree(Graph(
        "<Sequence><TestGate open=\"{Open}\">" + Leaf(1, S) + "</TestGate>" + Leaf(2, S) + "</Sequence>",
        "<Variable name=\"Open\" type=\"bool\" value=\"false\"/>"));
    Frames(5);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    EXPECT_EQ(JournalText(), "1.awake 2.awake");
    tree->SetVariableValue("Open", true);
    Frame();
    EXPECT_EQ(JournalText(),
              "1.awake 2.awake gate.enter 1.start 1.tick 1.end gate.leave 2.start 2.tick 2.end");
    EXPECT_EQ(tree->result(), S);
}

// The Selector serves as a probe: it moves on to leaf 2 only if the Repeater did not succeed. Leaf
// 1 still shows "1.awake", since set-up reaches tasks that will not run.
TEST_F(BtTraversal, DecoratorWhoseChildNeverRanCountsAsFailure) {
    // A repeat with nothing to repeat ends with the never-run child's status, which is no success.
    BehaviorTree* tree = StartTree(
        Graph("<Selector><Repeater count=\"0\">" + Leaf(1, S) + "</Repeater>" + Leaf(2, S) + "</Selector>"));
    Frame();
    EXPECT_EQ(JournalText(), "1.awake 2.awake 2.start 2.tick 2.end");
    EXPECT_EQ(tree->result(), S);
}

}  // namespace
}  // namespace eng::bt::test
