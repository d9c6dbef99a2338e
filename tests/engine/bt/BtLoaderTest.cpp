// Graph files: what the loader accepts, and how it reports what it refuses.
#include "BtFixture.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/core/Assets.h"

namespace eng::bt::test {
namespace {

using BtLoader = BtTest;

// One row of the table: `why` only labels a failure, `xml` is loaded as it stands, and `error` is
// compared over its own length.
struct BadFile {
    const char* why;
    std::string xml;
    std::string error;  // expected first error, "file:line: message" (message may be a prefix)
};

TEST_F(BtLoader, MalformedFilesAreReportedWithFileAndLine) {
    const std::vector<BadFile> cases = {
        {"broken XML", "<BehaviorTree>\n<Sequence>\n</Selector>\n</BehaviorTree>", "bad.xml:3: XML error"},
        {"empty file", "", "bad.xml:1: XML error"},
        {"wrong root", "<Tree/>", "bad.xml:1: the root element must be <BehaviorTree>"},
        {"no task", "<BehaviorTree>\n</BehaviorTree>", "bad.xml:1: the tree has no root task"},
        {"two roots", "<BehaviorTree>\n<Wait/>\n<Wait/>\n</BehaviorTree>",
         "bad.xml:3: a tree has one root task"},
        {"unknown task", "<BehaviorTree>\n<Sequence>\n<VQBTNoSuchTask/>\n</Sequence>\n</BehaviorTree>",
         "bad.xml:3: unknown task type \"VQBTNoSuchTask\""},
        {"unknown field", "<BehaviorTree>\n<Wait\n waitTme=\"2\"/>\n</BehaviorTree>",
         "bad.xml:2: \"Wait\" has no field \"waitTme\""},
        {"bad literal", "<BehaviorTree>\n\n<Wait waitTime=\"soon\"/>\n</BehaviorTree>",
         "bad.xml:3: field \"waitTime\": \"soon\" is not a float"},
        {"non-finite literal", "<BehaviorTree><Wait waitTime=\"nan\"/></BehaviorTree>",
         "bad.xml:1: field \"waitTime\": \"nan\" is not a float"},
        {"missing variable", "<BehaviorTree>\n<Wait waitTime=\"{Delay}\"/>\n</BehaviorTree>",
         "bad.xml:2: field \"waitTime\": no variable \"Delay\""},
        {"variable of the wrong type",
         "<BehaviorTree><Variables>\n<Variable name=\"D\" type=\"int\"/></Variables>\n<Wait "
         "waitTime=\"{D}\"/>"
         "</BehaviorTree>",
         "bad.xml:3: field \"waitTime\" (float) cannot use variable \"D\" of type int"},
        {"designer field bound", "<BehaviorTree>\n<TestAction id=\"{X}\"/></BehaviorTree>",
         "bad.xml:2: field \"id\" of \"TestAction\" is a designer value"},
        {"unknown variable type",
         "<BehaviorTree><Variables>\n<Variable name=\"D\" "
         "type=\"Duration\"/></Variables><Wait/></BehaviorTree>",
         "bad.xml:2: unknown variable type \"Duration\""},
        {"bad variable default",
         "<BehaviorTree><Variables>\n\n<Variable name=\"D\" type=\"bool\" value=\"yes\"/></Variables><Wait/>"
         "</BehaviorTree>",
         "bad.xml:3: variable \"D\": \"yes\" is not a bool"},
        {"duplicate variable",
         "<BehaviorTree><Variables><Variable name=\"D\" type=\"int\"/>\n<Variable name=\"D\" type=\"int\"/>"
         "</Variables><Wait/></BehaviorTree>",
         "bad.xml:2: variable \"D\" is declared twice"},
        {"unknown property",
         "<BehaviorTree><Variables>\n<Variable name=\"S\" type=\"int\" component=\"TestScore\" "
         "property=\"Scroe\"/>"
         "</Variables><Wait/></BehaviorTree>",
         "bad.xml:2: component \"TestScore\" has no property \"Scroe\""},
        {"unknown component",
         "<BehaviorTree><Variables>\n<Variable name=\"S\" type=\"int\" component=\"Nope\" "
         "property=\"Score\"/>"
         "</Variables><Wait/></BehaviorTree>",
         "bad.xml:2: no bindable component \"Nope\""},
        {"binding of another type",
         "<BehaviorTree><Variables>\n<Variable name=\"S\" type=\"float\" component=\"TestScore\" "
         "property=\"Score\"/>"
         "</Variables><Wait/></BehaviorTree>",
         "bad.xml:2: variable \"S\" of type float cannot bind to TestScore.Score"},
        {"half a binding",
         "<BehaviorTree><Variables>\n<Variable name=\"S\" type=\"int\" component=\"TestScore\"/>"
         "</Variables><Wait/></BehaviorTree>",
         "bad.xml:2: variable \"S\": a binding needs both component and property"},
        {"leaf with a child", "<BehaviorTree>\n<Wait>\n<Wait/></Wait></BehaviorTree>",
         "bad.xml:2: Action \"Wait\" takes no children"},
        {"decorator with two children", "<BehaviorTree>\n<Inverter><Wait/><Wait/></Inverter></BehaviorTree>",
         "bad.xml:2: \"Inverter\" takes at most 1 child, not 2"},
        {"empty composite", "<BehaviorTree>\n<Sequence/></BehaviorTree>",
         "bad.xml:2: \"Sequence\" needs at least 1 child"},
        {"stray text", "<BehaviorTree>\n<Sequence>go<Wait/></Sequence></BehaviorTree>",
         "bad.xml:2: unexpected text inside <Sequence>"},
        {"duplicate field", "<BehaviorTree>\n<Wait waitTime=\"1\" waitTime=\"2\"/></BehaviorTree>",
         "bad.xml:2: field \"waitTime\" given twice"},
    };
    for (const BadFile& c : cases) {
        // Adds the row's label to a failure message, since all rows share the same checks below.
        SCOPED_TRACE(c.why);
        const auto r = BehaviorGraphLoader::LoadText(c.xml, "bad.xml");
        EXPECT_FALSE(r.ok());
        // Stops before front() is called on an empty vector, which would be undefined behavior.
        ASSERT_FALSE(r.errors.empty());
        // Cutting the message to the expected length makes this a prefix test. "bad.xml:3: XML
        // error" therefore matches whatever detail follows it, and the full message is printed
        // when the comparison fails.
        EXPECT_EQ(r.errors.front().substr(0, c.error.size()), c.error) << r.errors.front();
    }
}

TEST_F(BtLoader, EveryProblemInAFileIsReportedNotJustTheFirst) {
    const auto r = BehaviorGraphLoader::LoadText(
        "<BehaviorTree>\n<Sequence>\n<Wait waitTime=\"x\"/>\n<Nope/>\n"
        "<Wait randomWait=\"maybe\"/>\n</Sequence>\n</BehaviorTree>",
        "multi.xml");
    // Fatal, because the checks below index three entries.
    ASSERT_EQ(r.errors.size(), 3u);
    // Twelve characters cover "multi.xml:3:", that is the name, the line and both colons, so the
    // wording of the message is left open here.
    EXPECT_EQ(r.errors[0].substr(0, 12), "multi.xml:3:");
    EXPECT_EQ(r.errors[1].substr(0, 12), "multi.xml:4:");
    EXPECT_EQ(r.errors[2].substr(0, 12), "multi.xml:5:");
}

// Builds 5000 nested Inverters around a single Wait. The XML is well formed and each decorator has
// exactly one child, so depth is the one thing left to refuse. A loader that recursed all the way
// down could run out of stack instead of returning an error.
TEST_F(BtLoader, NestingDeeperThanTheLimitIsRefusedWithoutRecursingFurther) {
    std::string xml = "<BehaviorTree>";
    for (int i = 0; i < 5000; ++i)
        xml += "<Inverter>";
    xml += "<Wait/>";
    for (int i = 0; i < 5000; ++i)
        xml += "</Inverter>";
    xml += "</BehaviorTree>";
    const auto r = BehaviorGraphLoader::LoadText(xml, "deep.xml");
    EXPECT_FALSE(r.ok());
    ASSERT_FALSE(r.errors.empty());
    // Looks for a fragment of the message, so the test does not depend on the exact limit or on
    // the line reported.
    EXPECT_NE(r.errors.front().find("nest deeper"), std::string::npos);
}

// Checks defaults in two ways: first through the field descriptions held by the factory, where
// each default is kept as text, then by running a Wait whose default the file has taken away.
TEST_F(BtLoader, FieldsKeepDesignerDefaultsUnlessTheFileSetsOrUnsetsThem) {
    const auto* wait = TaskFactory::Find("Wait");
    // Both pointers are checked with ASSERT because the lines below dereference them.
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(wait->FindField("waitTime"), nullptr);
    EXPECT_EQ(wait->FindField("waitTime")->defaultText, "1");
    EXPECT_EQ(wait->FindField("waitTime")->typeName, "float");
    // A variable reference with nothing assigned is described by the word "unset", and an enum
    // default by the name of its value.
    EXPECT_EQ(TaskFactory::Find("SetSharedTransform")->FindField("targetVariable")->defaultText, "unset");
    EXPECT_EQ(TaskFactory::Find("CompareSharedInt")->FindField("comparison")->defaultText, "EqualTo");

    // "" unsets a field that has a default; an unset wait time reads 0, so it ends at once.
    BehaviorTree* tree = StartTree(Graph("<Wait waitTime=\"\"/>"));
    // One frame is enough to tell the cases apart: with the default of 1 the wait would still be
    // running after a step of about 1/60 second.
    Frame();
    EXPECT_EQ(tree->result(), TaskStatus::Success);
}

// Loads the asset twice on purpose: directly, to get at the error list, and then through the
// component, whose SetGraphAsset returns only whether it worked.
TEST_F(BtLoader, ExampleGraphLoadsAndRuns) {
    const auto r = BehaviorGraphLoader::LoadAsset("bt/examples/patrol.xml");
    // Lists each error before the ASSERT below ends the test, so a broken example shows all of its
    // problems at once.
    for (const std::string& e : r.errors)
        ADD_FAILURE() << e;
    ASSERT_TRUE(r.ok());
    GameObject* go = GameObject::Create("Guard");
    auto* tree = go->AddComponent<BehaviorTree>();
    ASSERT_TRUE(tree->SetGraphAsset("bt/examples/patrol.xml"));
    tree->StartBehavior();
    // At 60 frames a second this is about five seconds of game time. By then the example must have
    // set "LapWalked" and still be running, so changes to its distances or waits can break this
    // test.
    Frames(300);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    EXPECT_TRUE(tree->GetVariableValue<bool>("LapWalked"));
}

TEST_F(BtLoader, MissingAssetIsAnErrorNotACrash) {
    const auto r = BehaviorGraphLoader::LoadAsset("bt/none/such.xml");
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "bt/none/such.xml:0: cannot read the file");
    auto* tree = GameObject::Create("Npc")->AddComponent<BehaviorTree>();
    EXPECT_FALSE(tree->SetGraphAsset("bt/none/such.xml"));
    // Starting a tree that has no graph must leave it Stopped, and the frame after it must pass
    // without a tick changing that.
    tree->StartBehavior();
    Frame();
    EXPECT_EQ(tree->state(), BehaviorTree::State::Stopped);
}

}  // namespace
}  // namespace eng::bt::test
