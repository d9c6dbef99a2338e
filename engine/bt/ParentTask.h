#pragma once
// A node with children. The runtime drives the children and asks the parent, in this order:
// CanExecute() before each child run, then OnChildStarted(), the child's run (possibly over
// several ticks), OnChildExecuted(status), and finally OverrideStatus(last child status) once
// CanExecute() says no. An OverrideStatus of Running keeps the parent running: it tests
// CanExecute() again on the next tick. A child runs at most once per tick, so a repeat over a
// child that finishes at once continues on the next tick instead of spinning.
#include <span>
#include <vector>

#include "engine/bt/Task.h"

namespace eng::bt {

class ParentTask : public Task {
public:
    // -1: any number.
    virtual int MaxChildren() const = 0;
    virtual int MinChildren() const { return 1; }

    virtual bool CanExecute() const { return true; }
    virtual int CurrentChildIndex() const { return 0; }
    virtual void OnChildStarted() {}
    virtual void OnChildExecuted(TaskStatus childStatus) { (void)childStatus; }
    virtual TaskStatus OverrideStatus(TaskStatus status) { return status; }

    // Parallel parents run every unfinished child each tick and decide from all their statuses
    // (Running: keep going). Running children are ended once the result is decided.
    virtual bool CanRunParallelChildren() const { return false; }
    virtual TaskStatus ParallelStatus(std::span<const TaskStatus> children) const {
        (void)children;
        return TaskStatus::Running;
    }

    int ChildCount() const { return int(_children.size()); }
    Task* Child(int i) const { return i >= 0 && i < ChildCount() ? _children[i] : nullptr; }

    // Parents are driven through the hooks above, never ticked themselves.
    TaskStatus OnUpdate() final { return TaskStatus::Inactive; }

private:
    friend class TreeInstance;
    std::vector<Task*> _children;
    std::vector<TaskStatus> _parallel;
    int _activeChild = -1;
    bool _childRunning = false;
    TaskStatus _lastChildStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
