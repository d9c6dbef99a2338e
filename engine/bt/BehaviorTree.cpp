/*
 * Runs one tree instance from start to stop. CreateInstance builds it and enlists the component
 * with BehaviorManager, whose TickAll then drives Tick; a completed instance stays readable until
 * it is stopped or replaced. While task code runs, _busy is set, so start, stop and restart calls
 * made from inside it at most record _pending, which ApplyPending carries out once that code has
 * returned. Pausing is derived from flags, and SyncPause broadcasts only changes.
 */
#include "engine/bt/BehaviorTree.h"

#include "engine/bt/BehaviorGraphLoader.h"
#include "engine/bt/BehaviorManager.h"
#include "engine/bt/TreeInstance.h"

namespace eng::bt {

BehaviorTree::BehaviorTree() = default;

BehaviorTree::BehaviorTree(const BehaviorTree& other)
    : Component(other), _graph(other._graph), _startWhenEnabled(other._startWhenEnabled) {}

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::SetGraph(std::shared_ptr<const BehaviorGraph> graph) {
    // A running instance is left alone; the new graph counts from the next CreateInstance.
    _graph = std::move(graph);
}

bool BehaviorTree::SetGraphAsset(std::string_view path) {
    auto g = BehaviorGraphLoader::Cached(path);
    if (!g) return false;
    _graph = std::move(g);
    return true;
}

BehaviorTree::State BehaviorTree::state() const {
    if (!_instance) return State::Stopped;
    if (_completed) return State::Completed;
    return ShouldBePaused() ? State::Paused : State::Running;
}

int64_t BehaviorTree::tickCount() const {
    return _instance ? _instance->tickIndex() : 0;
}

bool BehaviorTree::ShouldBePaused() const {
    return _instance && !_completed && (_userPaused || !isActiveAndEnabled());
}

template <class F>
void BehaviorTree::Guarded(F&& f) {
    // Inside another section f runs directly: the outer one still needs _busy set and applies the
    // pending request itself.
    if (_busy) {
        f();
        return;
    }
    _busy = true;
    f();
    _busy = false;
    ApplyPending();
}

void BehaviorTree::SyncPause() {
    if (_busy) return;  // settled once the section ends
    const bool paused = ShouldBePaused();
    if (!_instance || paused == _pauseSent) return;
    // Recorded before the broadcast because Guarded may apply a restart on its way out; setting it
    // afterwards would overwrite the new instance's flag.
    _pauseSent = paused;
    Guarded([&] { _instance->BroadcastPause(paused); });
}

void BehaviorTree::CreateInstance() {
    _completed = false;
    _result = TaskStatus::Inactive;
    _userPaused = false;
    _pauseSent = false;
    if (!_graph || _graph->nodes.empty()) return;
    _instance = std::make_unique<TreeInstance>(_graph, *this);
    BehaviorManager::Instance().Add(this);
    // Nothing runs yet, so a tree made while disabled has nothing to pause.
    _pauseSent = ShouldBePaused();
    Guarded([&] { _instance->Awake(); });
}

void BehaviorTree::StartBehavior() {
    if (IsDestroyed()) return;
    if (_busy) {
        // A task that calls StopBehavior and then StartBehavior gets a restart. With nothing or a
        // restart pending, the call changes nothing.
        if (_pending == Pending::Stop) _pending = Pending::Restart;
        return;
    }
    if (_instance && !_completed) {
        ResumeBehavior();
        return;
    }
    DoStop();
    CreateInstance();
}

void BehaviorTree::StopBehavior() {
    if (_busy) {
        _pending = Pending::Stop;
        if (_instance) _instance->Interrupt();
        return;
    }
    DoStop();
}

void BehaviorTree::RestartBehavior() {
    if (IsDestroyed()) {
        StopBehavior();
        return;
    }
    if (_busy) {
        _pending = Pending::Restart;
        if (_instance) _instance->Interrupt();
        return;
    }
    DoStop();
    CreateInstance();
}

void BehaviorTree::PauseBehavior() {
    if (!_instance) return;
    _userPaused = true;
    SyncPause();
}

void BehaviorTree::ResumeBehavior() {
    if (!_instance) return;
    _userPaused = false;
    SyncPause();
}

void BehaviorTree::DoStop() {
    if (!_instance) return;
    _busy = true;
    _instance->AbortAll();
    _busy = false;
    _instance.reset();
    _completed = false;
    _userPaused = false;
    _pauseSent = false;
    // A restart asked for by an OnEnd above still applies; a second stop is moot.
    if (_pending == Pending::Stop) _pending = Pending::None;
    ApplyPending();
}

void BehaviorTree::ApplyPending() {
    // Taken and cleared first, because DoStop calls back into this function and would otherwise
    // find the same restart again.
    const Pending p = _pending;
    _pending = Pending::None;
    if (p == Pending::Stop) {
        DoStop();
    } else if (p == Pending::Restart) {
        DoStop();
        if (!IsDestroyed()) CreateInstance();
    }
}

void BehaviorTree::Tick(float dt, float unscaledDt) {
    if (!_instance || _completed || _busy || ShouldBePaused()) return;
    TaskStatus s = TaskStatus::Running;
    _busy = true;
    s = _instance->Tick(dt, unscaledDt);
    _busy = false;
    // A pending request outranks the status. If a task calls RestartBehavior and the root then
    // returns Success, storing that would mark the fresh instance as completed before its first
    // tick.
    if (_pending != Pending::None) {
        ApplyPending();
        return;
    }
    if (IsFinished(s)) {
        _completed = true;
        _result = s;
    }
    // Catches up on pause changes made during the tick, when SyncPause returned early.
    SyncPause();
}

SharedVariable* BehaviorTree::GetVariable(std::string_view name) const {
    return _instance ? _instance->FindVariable(name) : nullptr;
}

std::string BehaviorTree::DebugText() const {
    std::string head = "BehaviorTree";
    if (_graph && !_graph->name.empty()) head += " \"" + _graph->name + "\"";
    if (_graph && !_graph->file.empty()) head += " (" + _graph->file + ")";
    // Indexed by the value of State, so the order must match the enum.
    static const char* kStates[] = {"Stopped", "Running", "Paused", "Completed"};
    head += std::string(" ") + kStates[int(state())] + ", tick " + std::to_string(tickCount()) + "\n";
    return _instance ? head + _instance->DebugText() : head;
}

void BehaviorTree::OnEnable() {
    // Applies whenever no instance exists, so a tree stopped earlier starts afresh here, while a
    // disabled one resumes below.
    if (_startWhenEnabled && !_instance) {
        StartBehavior();
        return;
    }
    if (_instance) SyncPause();
}

void BehaviorTree::OnDisable() {
    if (_instance) SyncPause();
}

void BehaviorTree::OnDestroy() {
    StopBehavior();
}

}  // namespace eng::bt
