#pragma once
// Base of every behaviour-tree node. Hooks, in the order the runtime calls them:
//   OnAwake    once, when the tree instance is set up (created, or started from stopped)
//   OnStart    each time the task begins to run
//   OnUpdate   each tick while it runs: Success, Failure or Running (leaves only)
//   OnEnd      when it finishes, and when it is stopped or aborted while running
//   OnPause    when the tree pauses (true) and resumes (false) while the task runs
//   OnReset    restores designer defaults; an authoring action the runtime never calls
#include <string>

#include "engine/bt/TaskStatus.h"
#include "engine/core/GameObject.h"

namespace eng::bt {

class BehaviorTree;
class ParentTask;
class TreeInstance;

class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    virtual TaskKind Kind() const = 0;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnReset() {}

    // Last status the task reported; Inactive before its first run and after an abort.
    TaskStatus Status() const { return _status; }
    bool IsRunning() const { return _running; }
    // The registered type name, and the graph's optional label for this node.
    const std::string& TypeName() const;
    const std::string& Label() const;
    ParentTask* Parent() const { return _parent; }

    // The tree's owner object; null once it is destroyed.
    GameObject* gameObject() const;
    Transform* transform() const;
    template <class T>
    T* GetComponent() const {
        GameObject* go = gameObject();
        return go ? go->GetComponent<T>() : nullptr;
    }
    BehaviorTree* tree() const;

    // Game time and the game delta of the current tick; the unscaled clock beside them.
    float Now() const;
    float UnscaledNow() const;
    float DeltaTime() const;
    float UnscaledDeltaTime() const;

private:
    friend class TreeInstance;
    TreeInstance* _instance = nullptr;
    ParentTask* _parent = nullptr;
    int _node = -1;
    TaskStatus _status = TaskStatus::Inactive;
    bool _running = false;
    int64_t _startedTick = -1;
};

}  // namespace eng::bt
