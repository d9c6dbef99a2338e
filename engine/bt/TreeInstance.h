#pragma once
// One running copy of a graph: its own task objects and variable values. Built when a tree
// starts from stopped or restarts, so every visit of a pooled NPC begins with fresh task state
// and unbound variables back at the graph defaults. Owned by its BehaviorTree component.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/BehaviorGraph.h"
#include "engine/bt/ParentTask.h"
#include "engine/bt/SharedVariable.h"

namespace eng::bt {

class BehaviorTree;

class TreeInstance {
public:
    TreeInstance(std::shared_ptr<const BehaviorGraph> graph, BehaviorTree& tree);
    ~TreeInstance();
    TreeInstance(const TreeInstance&) = delete;
    TreeInstance& operator=(const TreeInstance&) = delete;

    // Set-up of every task, in graph order.
    void Awake();
    // One tick from the running branch; the root's status.
    TaskStatus Tick(float dt, float unscaledDt);
    // Ends every running task (children before their parents) with OnEnd.
    void AbortAll();
    void BroadcastPause(bool paused);
    // Makes the current tick unwind without calling further task code (a stop from inside).
    void Interrupt() { _interrupted = true; }

    SharedVariable* FindVariable(std::string_view name) const;
    const std::vector<std::shared_ptr<SharedVariable>>& variables() const { return _variables; }
    Task* root() const { return _tasks.empty() ? nullptr : _tasks.front().get(); }
    const std::vector<std::unique_ptr<Task>>& tasks() const { return _tasks; }
    const BehaviorGraph& graph() const { return *_graph; }
    const BehaviorGraph::Node& NodeOf(const Task& t) const { return _graph->nodes[size_t(t._node)]; }

    BehaviorTree* tree() const;
    GameObject* owner() const { return _owner.Get(); }
    float deltaTime() const;
    float unscaledDeltaTime() const;
    int64_t tickIndex() const { return _tick; }

    // Indented node list; "> " marks the running path, each line ends with the last status.
    std::string DebugText() const;

private:
    TaskStatus Run(Task& t);
    TaskStatus RunSequential(ParentTask& p);
    TaskStatus RunParallel(ParentTask& p);
    void Abort(Task& t);

    std::shared_ptr<const BehaviorGraph> _graph;
    Ref<BehaviorTree> _tree;
    Ref<GameObject> _owner;
    std::vector<std::shared_ptr<SharedVariable>> _variables;
    std::vector<std::unique_ptr<Task>> _tasks;
    int64_t _tick = 0;
    bool _inTick = false;
    bool _interrupted = false;
    float _dt = 0.f;
    float _unscaledDt = 0.f;
};

}  // namespace eng::bt
