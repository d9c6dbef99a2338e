#pragma once
// The tree component of an NPC: references one graph asset and runs an instance of it.
// Running and the component's enabled flag are independent: a disabled (or inactive) component
// keeps its instance but gets no ticks, its running tasks hear OnPause(true), and enabling it
// again resumes them with OnPause(false). Starting from stopped builds a fresh instance.
#include <memory>
#include <string>
#include <string_view>

#include "engine/bt/BehaviorGraph.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/VariableTraits.h"
#include "engine/core/Component.h"

namespace eng::bt {

class TreeInstance;

class BehaviorTree : public Component {
public:
    enum class State { Stopped = 0, Running = 1, Paused = 2, Completed = 3 };

    BehaviorTree();
    // A copy (a cloned template) takes the graph and settings, never the running instance.
    BehaviorTree(const BehaviorTree& other);
    ~BehaviorTree() override;

    void SetGraph(std::shared_ptr<const BehaviorGraph> graph);
    // Loads (once, cached) a graph under the assets root; false and logged errors when bad.
    bool SetGraphAsset(std::string_view path);
    const std::shared_ptr<const BehaviorGraph>& graph() const { return _graph; }

    // Starts from stopped or completed with a fresh instance; resumes a paused one.
    void StartBehavior();
    // Ends running tasks with OnEnd and drops the instance.
    void StopBehavior();
    void PauseBehavior();
    void ResumeBehavior();
    // Stop, then start with a fresh instance, whatever the state was.
    void RestartBehavior();

    State state() const;
    bool HasInstance() const { return _instance != nullptr; }
    // The root's final status once completed; Inactive before.
    TaskStatus result() const { return _result; }
    int64_t tickCount() const;

    // With it, the first enable starts the tree (off by default: trees start when told).
    bool startWhenEnabled() const { return _startWhenEnabled; }
    void SetStartWhenEnabled(bool v) { _startWhenEnabled = v; }

    // Variables of the running instance (null without one).
    SharedVariable* GetVariable(std::string_view name) const;
    template <class T>
    T GetVariableValue(std::string_view name) const {
        SharedVariable* v = GetVariable(name);
        return v ? VariableTraits<T>::FromValue(v->Get()) : T{};
    }
    // False without such a variable or when it holds another kind of value.
    template <class T>
    bool SetVariableValue(std::string_view name, const T& value) {
        SharedVariable* v = GetVariable(name);
        if (!v || v->kind() != VariableTraits<T>::kKind) return false;
        v->Set(VariableTraits<T>::ToValue(value));
        return true;
    }

    // The running path and each task's last status, then the variables.
    std::string DebugText() const;

    // One tick of the instance; BehaviorManager calls it once per frame.
    void Tick(float dt, float unscaledDt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Pending { None, Stop, Restart };

    bool ShouldBePaused() const;
    void SyncPause();
    void CreateInstance();
    void DoStop();
    // Task code runs inside these sections; a stop or restart it asks for waits until the
    // section is over, so the instance is never freed under a running hook.
    template <class F>
    void Guarded(F&& f);
    void ApplyPending();

    std::shared_ptr<const BehaviorGraph> _graph;
    std::unique_ptr<TreeInstance> _instance;
    TaskStatus _result = TaskStatus::Inactive;
    Pending _pending = Pending::None;
    bool _startWhenEnabled = false;
    bool _completed = false;
    bool _userPaused = false;
    bool _pauseSent = false;
    bool _busy = false;
};

}  // namespace eng::bt
