#pragma once
// Fixture tasks, a fixture component with bindable properties, and a test base that builds
// trees from XML text. The fixture tasks write their hooks into a shared journal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TaskFactory.h"

namespace eng::bt::test {

std::vector<std::string>& Journal();
std::string JournalText();  // entries joined with spaces

// Returns the TaskStatus number held by `result` (Success by default) and journals its hooks
// as "<id>.awake", "<id>.start", "<id>.tick", "<id>.end", "<id>.pause", "<id>.resume".
class TestAction : public Action {
public:
    static void DescribeFields(FieldBinder<TestAction>& f);
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnPause(bool paused) override;

    int id = 0;
    SharedInt result{int(TaskStatus::Success)};
    int ticks = 0;  // since set-up
};

// Shaped like a wait-line guard: runs its child once while `open` holds, and stays Running
// (testing again each tick) while it cannot run the child.
class TestGate : public Decorator {
public:
    static void DescribeFields(FieldBinder<TestGate>& f);
    bool CanExecute() const override;
    void OnChildStarted() override;
    TaskStatus OverrideStatus(TaskStatus status) override;
    void OnEnd() override;

    SharedBool open{false};

private:
    bool _executing = false;
};

// Shaped like a stroll timer: its clock starts at set-up only and adds up over every tick.
class TestStrollTimer : public Action {
public:
    static void DescribeFields(FieldBinder<TestStrollTimer>& f);
    void OnAwake() override { _elapsed = 0.f; }
    TaskStatus OnUpdate() override;

    SharedFloat limit{1.f};
    SharedFloat elapsedOut;

private:
    float _elapsed = 0.f;
};

// Calls a callback from its tick (stopping or destroying the tree from inside a tick).
class TestHook : public Action {
public:
    TaskStatus OnUpdate() override;
    static std::function<void(TestHook&)>& Callback();
};

class TestScore : public Component {
public:
    int Score() const { return _score; }
    void SetScore(int v) {
        _score = v;
        ++writes;
    }
    float Speed() const { return _speed; }
    Transform* Target() const { return _target.Get(); }
    void SetTarget(Transform* t) { _target = t; }
    std::shared_ptr<std::vector<int>> Items() const { return _items; }
    void SetItems(std::shared_ptr<std::vector<int>> v) { _items = std::move(v); }

    int writes = 0;
    float _speed = 2.5f;

private:
    int _score = 0;
    Ref<Transform> _target;
    std::shared_ptr<std::vector<int>> _items = std::make_shared<std::vector<int>>();
};

class Pickup : public Component {};
class Crate : public Component {};

void RegisterFixtures();

class BtTest : public eng::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::shared_ptr<const BehaviorGraph> Load(const std::string& xml);
    // A tree on a new object, graph set, not started.
    BehaviorTree* MakeTree(const std::string& xml, GameObject** owner = nullptr);
    // Same, started.
    BehaviorTree* StartTree(const std::string& xml, GameObject** owner = nullptr);
};

// "<BehaviorTree>" + vars + body + "</BehaviorTree>".
std::string Graph(const std::string& body, const std::string& variables = "");

}  // namespace eng::bt::test
