/*
 * Builds a private set of variables and tasks from a shared graph and runs it tick by tick. Tick
 * enters at the root; Run starts, updates and ends one task, and hands parents to RunSequential or
 * RunParallel, which call Run again for their children. A task left Running keeps its flag, so the
 * next tick walks back down the same path. Task hooks may cause _interrupted to be set; the calls
 * then unwind and leave running tasks flagged, for AbortAll to end.
 */
#include "engine/bt/TreeInstance.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Time.h"

namespace eng::bt {

TreeInstance::TreeInstance(std::shared_ptr<const BehaviorGraph> graph, BehaviorTree& tree)
    : _graph(std::move(graph)), _tree(&tree), _owner(tree.gameObject()) {
    GameObject* owner = tree.gameObject();
    _variables.reserve(_graph->variables.size());
    for (const BehaviorGraph::Variable& def : _graph->variables) {
        // An untyped variable takes the kind of its initial value; if that is None too, Set
        // accepts values of any kind.
        const ValueKind kind = def.type ? def.type->kind : def.initial.kind();
        // Bound variables read the property; writing the default through a setter would fire
        // its side effects on every start.
        auto v =
            std::make_shared<SharedVariable>(def.name, kind, def.binding ? Value{} : def.initial.DeepCopy());
        if (def.binding) v->BindProperty(def.binding, owner);
        _variables.push_back(std::move(v));
    }
    _tasks.reserve(_graph->nodes.size());
    for (size_t i = 0; i < _graph->nodes.size(); ++i) {
        const BehaviorGraph::Node& node = _graph->nodes[i];
        std::unique_ptr<Task> t = node.type->create();
        t->_instance = this;
        // Nodes and tasks share one index, which NodeOf relies on.
        t->_node = int(i);
        for (const BehaviorGraph::FieldValue& fv : node.fields) {
            const TaskType::Field& f = *fv.field;
            if (!f.shared) {
                if (fv.source == BehaviorGraph::Source::Literal) f.assign(*t, fv.literal);
                continue;
            }
            SharedField* sf = f.access(*t);
            switch (fv.source) {
                case BehaviorGraph::Source::Variable:
                    sf->BindVariable(_variables[size_t(fv.variable)]);
                    break;
                case BehaviorGraph::Source::Literal:
                    // Copied so that instances of one graph don't write into the same boxed
                    // payload.
                    sf->SetLocal(fv.literal.DeepCopy());
                    break;
                case BehaviorGraph::Source::Unset:
                    sf->Unset();
                    break;
            }
        }
        _tasks.push_back(std::move(t));
    }
    // A second pass, since a parent's task must exist before it can be linked. Children are
    // appended in node order, so that order is the child index the parent later picks by.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        const BehaviorGraph::Node& node = _graph->nodes[i];
        if (node.parent < 0) continue;
        auto* parent = static_cast<ParentTask*>(_tasks[size_t(node.parent)].get());
        _tasks[i]->_parent = parent;
        parent->_children.push_back(_tasks[i].get());
    }
}

TreeInstance::~TreeInstance() = default;

BehaviorTree* TreeInstance::tree() const {
    return _tree.Get();
}

float TreeInstance::deltaTime() const {
    return _inTick ? _dt : Time::deltaTime();
}
float TreeInstance::unscaledDeltaTime() const {
    return _inTick ? _unscaledDt : Time::unscaledDeltaTime();
}

void TreeInstance::Awake() {
    for (auto& t : _tasks)
        t->OnAwake();
}

SharedVariable* TreeInstance::FindVariable(std::string_view name) const {
    for (const auto& v : _variables)
        if (v->name() == name) return v.get();
    return nullptr;
}

TaskStatus TreeInstance::Tick(float dt, float unscaledDt) {
    Task* r = root();
    if (!r) return TaskStatus::Failure;
    ++_tick;
    _dt = dt;
    _unscaledDt = unscaledDt;
    _inTick = true;
    // Drops an interrupt raised before this tick, which would otherwise stop the run at its first
    // check.
    _interrupted = false;
    TaskStatus s = Run(*r);
    _inTick = false;
    if (_interrupted) return TaskStatus::Running;
    return s;
}

TaskStatus TreeInstance::Run(Task& t) {
    if (!t._running) {
        t._running = true;
        t._status = TaskStatus::Running;
        t._startedTick = _tick;
        if (IsParentKind(t.Kind())) {
            auto& p = static_cast<ParentTask&>(t);
            // Left over from the previous run; cleared before OnStart so that the hook sees a
            // parent with no child history.
            p._activeChild = -1;
            p._childRunning = false;
            p._lastChildStatus = TaskStatus::Inactive;
            p._parallel.assign(p._children.size(), TaskStatus::Inactive);
        }
        t.OnStart();
        if (_interrupted) return TaskStatus::Running;
    }
    TaskStatus s;
    if (IsParentKind(t.Kind())) {
        auto& p = static_cast<ParentTask&>(t);
        s = p.CanRunParallelChildren() ? RunParallel(p) : RunSequential(p);
    } else {
        s = t.OnUpdate();
    }
    // The task stays flagged as running, so a later Abort still gives it its OnEnd.
    if (_interrupted) return TaskStatus::Running;
    // A task that ends without a verdict (a decorator whose child never ran) counts as failed.
    if (s == TaskStatus::Inactive) s = TaskStatus::Failure;
    t._status = s;
    if (s != TaskStatus::Running) {
        // Cleared before OnEnd, so an abort triggered from inside it can't call OnEnd a second
        // time.
        t._running = false;
        t.OnEnd();
    }
    return s;
}

TaskStatus TreeInstance::RunSequential(ParentTask& p) {
    const int n = int(p._children.size());
    while (true) {
        Task* child = nullptr;
        // A child still running from an earlier tick is resumed without asking CanExecute again.
        if (p._childRunning) {
            child = p._children[size_t(p._activeChild)];
        } else {
            if (!p.CanExecute()) break;
            if (_interrupted) return TaskStatus::Running;
            const int idx = p.CurrentChildIndex();
            if (idx < 0 || idx >= n) break;
            // The start tick is what counts: a child begun in tick 4 that succeeds in tick 7 may
            // start again in tick 7, but if it ends at once, the next try returns Running and
            // waits for tick 8.
            child = p._children[size_t(idx)];
            // Once per tick: a child that already ran in this tick waits for the next one.
            if (child->_startedTick == _tick) return TaskStatus::Running;
            p._activeChild = idx;
            p._childRunning = true;
            p.OnChildStarted();
            if (_interrupted) return TaskStatus::Running;
        }
        const TaskStatus s = Run(*child);
        if (_interrupted || s == TaskStatus::Running) return TaskStatus::Running;
        p._childRunning = false;
        p._lastChildStatus = s;
        p.OnChildExecuted(s);
        if (_interrupted) return TaskStatus::Running;
    }
    // The last status is still Inactive here if no child ran during this run of the parent.
    return p.OverrideStatus(p._lastChildStatus);
}

TaskStatus TreeInstance::RunParallel(ParentTask& p) {
    const size_t n = p._children.size();
    for (size_t i = 0; i < n; ++i) {
        // Finished children sit out until the parent itself restarts and Run refills _parallel
        // with Inactive.
        if (IsFinished(p._parallel[i])) continue;
        Task& child = *p._children[i];
        if (!child._running) {
            p.OnChildStarted();
            if (_interrupted) return TaskStatus::Running;
        }
        const TaskStatus s = Run(child);
        if (_interrupted) return TaskStatus::Running;
        p._parallel[i] = s;
        if (s == TaskStatus::Running) continue;
        p._lastChildStatus = s;
        p.OnChildExecuted(s);
        if (_interrupted) return TaskStatus::Running;
        const TaskStatus decided = p.ParallelStatus(p._parallel);
        if (decided != TaskStatus::Running) {
            // Abort skips children that have already ended, so just the siblings still running get
            // OnEnd.
            for (Task* c : p._children)
                Abort(*c);
            if (_interrupted) return TaskStatus::Running;
            return p.OverrideStatus(decided);
        }
    }
    return p.OverrideStatus(p.ParallelStatus(p._parallel));
}

void TreeInstance::Abort(Task& t) {
    if (!t._running) return;
    if (IsParentKind(t.Kind())) {
        for (Task* c : static_cast<ParentTask&>(t)._children)
            Abort(*c);
    }
    // As in Run, the flag drops before OnEnd, so a nested abort returns at once.
    t._running = false;
    t._status = TaskStatus::Inactive;
    t.OnEnd();
}

void TreeInstance::AbortAll() {
    if (Task* r = root()) Abort(*r);
}

void TreeInstance::BroadcastPause(bool paused) {
    for (auto& t : _tasks)
        if (t->_running) t->OnPause(paused);
}

std::string TreeInstance::DebugText() const {
    std::string out;
    for (const auto& t : _tasks) {
        const BehaviorGraph::Node& node = NodeOf(*t);
        // At depth 1 a running, unlabelled Sequence prints as ">", three spaces, then "Sequence
        // [Running]".
        out += t->_running ? "> " : "  ";
        out.append(size_t(node.depth) * 2, ' ');
        out += node.type->name;
        if (!node.label.empty()) out += " \"" + node.label + "\"";
        out += " [";
        out += TaskStatusName(t->_status);
        out += "]\n";
    }
    if (!_variables.empty()) {
        out += "Variables:\n";
        for (size_t i = 0; i < _variables.size(); ++i) {
            // _variables was filled in the graph's order, so one index serves both.
            const BehaviorGraph::Variable& def = _graph->variables[i];
            const Value v = _variables[i]->Get();
            out += "  " + def.name + " = " + (def.type ? def.type->Format(v) : v.ToString());
            if (def.binding) out += " (" + def.binding->component + "." + def.binding->name + ")";
            out += "\n";
        }
    }
    return out;
}

}  // namespace eng::bt
