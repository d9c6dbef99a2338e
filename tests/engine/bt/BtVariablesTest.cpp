// Shared variables: local constants, unset fields, bindings to component properties, object
// aliasing across types and list payloads.
#include "BtFixture.h"
#include "engine/bt/Shared.h"
#include "engine/bt/tasks/Wait.h"

namespace eng::bt::test {
namespace {

using BtVariables = BtTest;

// A bound variable holds no value of its own. The Repeater writes 9 three times, and each write
// must travel through the tree variable into TestScore's setter, which counts it.
TEST_F(BtVariables, BoundVariableWritesThroughTheSetterOnEveryWrite) {
    GameObject* go = nullptr;
    // MakeTree leaves the start to the test, unlike StartTree, so the component that the binding
    // names can be added to the object before StartBehavior runs.
    BehaviorTree* tree = MakeTree(
        Graph("<Repeater count=\"3\"><SetSharedInt targetValue=\"9\" targetVariable=\"{Score}\"/></Repeater>",
              "<Variable name=\"Score\" type=\"int\" component=\"TestScore\" property=\"Score\"/>"),
        &go);
    auto* score = go->AddComponent<TestScore>();
    tree->StartBehavior();
    // Five frames are more than three repeats need. As the count below must be exactly 3, the
    // spare frames also show that a finished Repeater writes no more.
    Frames(5);
    EXPECT_EQ(score->Score(), 9);
    // Writing the same value again still reaches the setter (it owns any "unchanged" rule).
    EXPECT_EQ(score->writes, 3);
    // This change goes past the tree. Reading 11 rather than 9 shows that the variable asks the
    // component again on each read.
    score->SetScore(11);
    EXPECT_EQ(tree->GetVariableValue<int>("Score"), 11);
}

TEST_F(BtVariables, ReadOnlyBindingReadsThePropertyAndIgnoresWrites) {
    GameObject* go = nullptr;
    BehaviorTree* tree = MakeTree(Graph("<SetSharedFloat targetValue=\"7\" targetVariable=\"{Speed}\"/>",
                                        "<Variable name=\"Speed\" type=\"float\" component=\"TestScore\" "
                                        "property=\"Speed\"/>"),
                                  &go);
    auto* score = go->AddComponent<TestScore>();
    tree->StartBehavior();
    Frame();
    // The task has already tried to write 7, so 2.5 here means the write was dropped and did not
    // end up in some local copy that hides the property.
    EXPECT_EQ(tree->GetVariableValue<float>("Speed"), 2.5f);
    // Sets the value behind the property directly. No frame runs before the next read, so 4 can
    // only come from a fresh read of the property.
    score->_speed = 4.f;
    EXPECT_EQ(tree->GetVariableValue<float>("Speed"), 4.f);
}

TEST_F(BtVariables, ObjectVariablesShareOneStorageWithACheckedCastOnRead) {
    GameObject* go = nullptr;
    BehaviorTree* tree = StartTree(Graph("<Sequence><TestAction id=\"1\" result=\"3\"/></Sequence>",
                                         "<Variable name=\"Held\" type=\"Pickup\"/>"),
                                   &go);
    GameObject* item = GameObject::Create("Item");
    auto* pickup = item->AddComponent<Pickup>();
    tree->SetVariableValue<Pickup*>("Held", pickup);

    // A task field of another object type reads the same variable and gets null for a mismatch.
    Shared<Pickup*> asPickup;
    Shared<Crate*> asCrate;
    SharedObject asObject;
    // The deleter does nothing because the tree goes on owning the variable. This pointer only
    // lets three fields share it; with the default deleter the variable would be deleted here
    // although the tree still holds it.
    auto var = std::shared_ptr<SharedVariable>(tree->GetVariable("Held"), [](SharedVariable*) {});
    asPickup.BindVariable(var);
    asCrate.BindVariable(var);
    asObject.BindVariable(var);
    EXPECT_EQ(asPickup.GetValue(), pickup);
    EXPECT_EQ(asCrate.GetValue(), nullptr);
    EXPECT_EQ(asObject.GetValue(), pickup);
    // No frame runs between Destroy and the read, so a field must give null as soon as its object
    // is destroyed, not from the next frame on.
    Object::Destroy(item);
    EXPECT_EQ(asPickup.GetValue(), nullptr);
}

TEST_F(BtVariables, GraphMayFeedAnObjectFieldFromAVariableOfAnotherObjectType) {
    GameObject* go = nullptr;
    BehaviorTree* tree =
        StartTree(Graph("<Sequence><SharedObjectIsNotNull variable=\"{Target}\"/>"
                        "<SetSharedTransform targetValue=\"{Target}\" targetVariable=\"{Copy}\"/>"
                        "</Sequence>",
                        "<Variable name=\"Target\" type=\"Pickup\"/>"
                        "<Variable name=\"Copy\" type=\"Transform\"/>"),
                  &go);
    auto* pickup = GameObject::Create("Item")->AddComponent<Pickup>();
    tree->SetVariableValue<Pickup*>("Target", pickup);
    Frame();
    // The result matters as much as the null below. Copy starts out without a value, so it would
    // read null even if nothing had run. Success shows that the first task found Target set and
    // that the mismatched read did not fail the second.
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    // A Pickup is no Transform, so the transform read is null, and null was copied.
    EXPECT_EQ(tree->GetVariableValue<Transform*>("Copy"), nullptr);
}

TEST_F(BtVariables, UnsetFieldReadsEmptyIgnoresWritesAndTasksCanTellIt) {
    BehaviorTree* tree = StartTree(Graph(
        "<Selector><SetSharedInt targetValue=\"3\" targetVariable=\"\"/><SharedObjectIsNull variable=\"\"/>"
        "</Selector>"));
    Frame();
    EXPECT_EQ(tree->result(), TaskStatus::Success);

    // A field built without a value has nothing to write to: the 5 is dropped and the read falls
    // back to 0.
    SharedInt unset;
    EXPECT_FALSE(unset.IsSet());
    unset.SetValue(5);
    EXPECT_EQ(unset.GetValue(), 0);
    // Building the field from a literal counts as setting it, even though no variable is named.
    SharedFloat withDefault{3.f};
    EXPECT_TRUE(withDefault.IsSet());
    EXPECT_EQ(withDefault.GetValue(), 3.f);
}

TEST_F(BtVariables, WriteOfAnotherKindLeavesTheVariableAlone) {
    BehaviorTree* tree = StartTree(
        Graph("<TestAction id=\"1\" result=\"3\"/>", "<Variable name=\"N\" type=\"int\" value=\"4\"/>"));
    EXPECT_FALSE(tree->SetVariableValue<float>("N", 2.5f));
    // The typed setter above reports its refusal by returning false, while the result of this
    // untyped route is not looked at. Only the read of N afterwards shows that 2.5 was neither
    // stored nor cut down to 2.
    tree->GetVariable("N")->Set(Value::FromFloat(2.5f));
    EXPECT_EQ(tree->GetVariableValue<int>("N"), 4);
    EXPECT_FALSE(tree->SetVariableValue<int>("Missing", 1));
}

TEST_F(BtVariables, EachInstanceStartsWithItsOwnNewList) {
    const std::string xml =
        Graph("<TestAction id=\"1\" result=\"3\"/>", "<Variable name=\"L\" type=\"IntList\"/>");
    BehaviorTree* a = StartTree(xml);
    BehaviorTree* b = StartTree(xml);
    auto la = a->GetVariableValue<std::shared_ptr<std::vector<int>>>("L");
    auto lb = b->GetVariableValue<std::shared_ptr<std::vector<int>>>("L");
    ASSERT_NE(la, nullptr);
    ASSERT_NE(lb, nullptr);
    // This compares the pointers, not the contents. Both lists are empty, so comparing contents
    // could not tell a shared list from two separate ones.
    EXPECT_NE(la, lb);
    la->push_back(4);
    // Restarting puts the variable back to its declared default, so the 4 pushed just before must
    // be gone.
    a->RestartBehavior();
    EXPECT_TRUE(a->GetVariableValue<std::shared_ptr<std::vector<int>>>("L")->empty());
}

TEST_F(BtVariables, ListLiteralDefaultsAreCopiedPerInstanceAndConvertingAListAliasesIt) {
    const std::string xml = Graph("<TestAction id=\"1\" result=\"3\"/>",
                                  "<Variable name=\"L\" type=\"IntList\" value=\"3, 5,8\"/>");
    BehaviorTree* a = StartTree(xml);
    BehaviorTree* b = StartTree(xml);
    auto la = a->GetVariableValue<std::shared_ptr<std::vector<int>>>("L");
    ASSERT_NE(la, nullptr);
    // The literal has a space after one comma and none after the other; both spellings must parse.
    EXPECT_EQ(*la, (std::vector<int>{3, 5, 8}));
    // Both trees are already running when a's list grows to four entries. If they shared the
    // parsed default, b would report 4 instead of 3.
    la->push_back(1);
    EXPECT_EQ(b->GetVariableValue<std::shared_ptr<std::vector<int>>>("L")->size(), 3u);

    auto mine = std::make_shared<std::vector<int>>();
    Shared<std::shared_ptr<std::vector<int>>> field;
    // The field takes the list itself and not a copy, so the entry pushed through the caller's
    // pointer afterwards is visible through the field.
    field.MakeLocal(mine);
    mine->push_back(2);
    EXPECT_EQ(field.GetValue()->size(), 1u);
    // Swaps in another, empty list; the field no longer refers to the one the caller holds.
    field.MakeNew();
    EXPECT_NE(field.GetValue(), mine);
    EXPECT_TRUE(field.GetValue()->empty());
}

TEST_F(BtVariables, BoundListPropertyIsTheComponentsOwnList) {
    GameObject* go = nullptr;
    BehaviorTree* tree = MakeTree(Graph("<TestAction id=\"1\" result=\"3\"/>",
                                        "<Variable name=\"L\" type=\"IntList\" component=\"TestScore\" "
                                        "property=\"Items\"/>"),
                                  &go);
    auto* score = go->AddComponent<TestScore>();
    tree->StartBehavior();
    // The entry is pushed straight into the list that was read, and nothing is written back to the
    // variable. It reaches the component only because both hold the same list.
    tree->GetVariableValue<std::shared_ptr<std::vector<int>>>("L")->push_back(6);
    EXPECT_EQ(*score->Items(), std::vector<int>{6});
}

TEST_F(BtVariables, CompareSharedIntUsesItsComparison) {
    struct Case {
        const char* comparison;
        int a, b;
        TaskStatus expected;
    };
    // Operands are literals, so no variables are declared. Equal operands such as 3 and 3 separate
    // the strict comparisons from the inclusive ones. The last case gives the comparison as a
    // number in text form, and 4 against 3 must pass under it.
    const std::vector<Case> cases = {
        {"EqualTo", 2, 2, TaskStatus::Success},
        {"EqualTo", 2, 3, TaskStatus::Failure},
        {"LessThan", 2, 3, TaskStatus::Success},
        {"LessThan", 3, 3, TaskStatus::Failure},
        {"GreaterThanOrEqualTo", 3, 3, TaskStatus::Success},
        {"NotEqualTo", 3, 3, TaskStatus::Failure},
        {"5", 4, 3, TaskStatus::Success},
    };
    for (const Case& c : cases) {
        BehaviorTree* tree =
            StartTree(Graph("<CompareSharedInt variable=\"" + std::to_string(c.a) + "\" compareTo=\"" +
                            std::to_string(c.b) + "\" comparison=\"" + c.comparison + "\"/>"));
        Frame();
        SCOPED_TRACE(c.comparison);
        EXPECT_EQ(tree->result(), c.expected);
    }
}

TEST_F(BtVariables, SetAndCompareTasksWorkOnTheTreeVariables) {
    BehaviorTree* tree = StartTree(Graph(
        "<Sequence><SetSharedBool targetValue=\"true\" targetVariable=\"{Flag}\"/>"
        "<CompareSharedBool variable=\"{Flag}\" compareTo=\"true\"/>"
        "<SetSharedVector3 targetValue=\"1, 2.5, -3\" targetVariable=\"{Spot}\"/>"
        "<SetSharedFloat targetValue=\"{Speed}\" targetVariable=\"{Copy}\"/></Sequence>",
        "<Variable name=\"Flag\" type=\"bool\"/><Variable name=\"Spot\" type=\"Vector3\"/>"
        "<Variable name=\"Speed\" type=\"float\" value=\"1.25\"/><Variable name=\"Copy\" type=\"float\"/>"));
    // One frame has to carry the whole sequence. The compare reads the Flag that the task before
    // it has just written, and a failure there would stop Spot and Copy from being set.
    Frame();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
    EXPECT_EQ(tree->GetVariableValue<Vector3>("Spot"), (Vector3{1, 2.5f, -3}));
    EXPECT_EQ(tree->GetVariableValue<float>("Copy"), 1.25f);
}

TEST_F(BtVariables, WaitCountsGameTimeAndNotTheTimeSpentPaused) {
    BehaviorTree* tree = StartTree(Graph("<Wait waitTime=\"0.5\"/>"));
    Frames(20);
    tree->PauseBehavior();
    Frames(60);
    tree->ResumeBehavior();
    // With frames of 1/60 s the wait lasts 30 frames. 20 before the pause and 9 after make 29, so
    // it still runs; three more pass the mark with room for rounding. Had the 60 paused frames
    // counted, it would have ended long before.
    Frames(9);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    Frames(3);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Completed);
}

}  // namespace
}  // namespace eng::bt::test
