/*
 * Gives the tests two things: fixture tasks that write their hook calls into one shared journal,
 * and helpers that turn XML text into a behavior tree. SetUp registers the fixture types before a
 * test body loads XML naming them, then clears the journal and the hook callback left by the
 * previous test. Load feeds MakeTree, which feeds StartTree. From then on the tree calls the hooks
 * frame by frame, and tests compare the journal text with the order they expect.
 */
#include "BtFixture.h"

#include "engine/bt/VariableTypes.h"

namespace eng::bt::test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

std::string JournalText() {
    std::string s;
    for (const std::string& e : Journal()) {
        if (!s.empty()) s += ' ';
        s += e;
    }
    return s;
}

static void Note(int id, const char* what) {
    Journal().push_back(std::to_string(id) + "." + what);
}

void TestAction::DescribeFields(FieldBinder<TestAction>& f) {
    f.Field("id", &TestAction::id);
    f.Field("result", &TestAction::result);
}
void TestAction::OnAwake() {
    Note(id, "awake");
}
void TestAction::OnStart() {
    Note(id, "start");
}
TaskStatus TestAction::OnUpdate() {
    ++ticks;
    Note(id, "tick");
    // The shared value is read again at each tick, so changing a bound variable takes effect on
    // the next one. The number is cast without a range check.
    return TaskStatus(result.GetValue());
}
void TestAction::OnEnd() {
    Note(id, "end");
}
void TestAction::OnPause(bool paused) {
    Note(id, paused ? "pause" : "resume");
}

void TestGate::DescribeFields(FieldBinder<TestGate>& f) {
    f.Field("open", &TestGate::open);
}
bool TestGate::CanExecute() const {
    // The flag keeps a finished child from being run a second time before OnEnd resets the gate.
    return !_executing && open.GetValue();
}
void TestGate::OnChildStarted() {
    _executing = true;
    Journal().push_back("gate.enter");
}
TaskStatus TestGate::OverrideStatus(TaskStatus status) {
    // Until the child has started, the incoming status is replaced by Running, which makes a
    // closed gate wait.
    return _executing ? status : TaskStatus::Running;
}
void TestGate::OnEnd() {
    // Written only after a matching "gate.enter"; a gate that ends while still closed leaves no
    // entry.
    if (_executing) Journal().push_back("gate.leave");
    _executing = false;
}

void TestStrollTimer::DescribeFields(FieldBinder<TestStrollTimer>& f) {
    f.Field("limit", &TestStrollTimer::limit);
    f.Field("elapsedOut", &TestStrollTimer::elapsedOut);
}
TaskStatus TestStrollTimer::OnUpdate() {
    _elapsed += DeltaTime();
    elapsedOut.SetValue(_elapsed);
    // Failure here means "not yet", so a tree needs something like UntilSuccess around this task
    // to keep the clock adding up.
    return _elapsed >= limit.GetValue() ? TaskStatus::Success : TaskStatus::Failure;
}

std::function<void(TestHook&)>& TestHook::Callback() {
    static std::function<void(TestHook&)> cb;
    return cb;
}
TaskStatus TestHook::OnUpdate() {
    Journal().push_back("hook");
    // Calling an empty std::function throws, so a tree may use this task with no callback set.
    if (Callback()) Callback()(*this);
    return TaskStatus::Success;
}

void RegisterFixtures() {
    // The flag lasts for the whole process, while SetUp runs once per test.
    static bool done = false;
    if (done) return;
    done = true;
    TaskFactory::Register<TestAction>("TestAction");
    TaskFactory::Register<TestGate>("TestGate");
    TaskFactory::Register<TestStrollTimer>("TestStrollTimer");
    TaskFactory::Register<TestHook>("TestHook");
    VariableTypes::Register<Pickup*>("Pickup");
    VariableTypes::Register<Crate*>("Crate");
    VariableTypes::RegisterList<int>("IntList", "int");
    PropertyRegistry::Register<TestScore>("TestScore", "Score", &TestScore::Score, &TestScore::SetScore);
    PropertyRegistry::Register<TestScore>("TestScore", "Speed", &TestScore::Speed);
    PropertyRegistry::Register<TestScore>("TestScore", "Target", &TestScore::Target, &TestScore::SetTarget);
    PropertyRegistry::Register<TestScore>("TestScore", "Items", &TestScore::Items, &TestScore::SetItems);
}

void BtTest::SetUp() {
    EngineTest::SetUp();
    RegisterFixtures();
    Journal().clear();
    TestHook::Callback() = nullptr;
}

void BtTest::TearDown() {
    // The callback may hold references to locals of the test body that has just returned.
    TestHook::Callback() = nullptr;
    EngineTest::TearDown();
}

std::shared_ptr<const BehaviorGraph> BtTest::Load(const std::string& xml) {
    auto r = BehaviorGraphLoader::LoadText(xml, "test.xml");
    // Loader errors fail the test without ending it; the graph is handed back either way.
    for (const std::string& e : r.errors)
        ADD_FAILURE() << e;
    return r.graph;
}

BehaviorTree* BtTest::MakeTree(const std::string& xml, GameObject** owner) {
    GameObject* go = GameObject::Create("Npc");
    auto* tree = go->AddComponent<BehaviorTree>();
    tree->SetGraph(Load(xml));
    if (owner) *owner = go;
    return tree;
}

BehaviorTree* BtTest::StartTree(const std::string& xml, GameObject** owner) {
    BehaviorTree* t = MakeTree(xml, owner);
    t->StartBehavior();
    return t;
}

std::string Graph(const std::string& body, const std::string& variables) {
    std::string s = "<BehaviorTree>\n";
    if (!variables.empty()) s += "<Variables>\n" + variables + "</Variables>\n";
    return s + body + "\n</BehaviorTree>\n";
}

}  // namespace eng::bt::test
