/*
 * Steps an index past each finished child; a Success or the end of the list stops it, and OnStart
 * rewinds for a new run.
 */
#include "engine/bt/tasks/Selector.h"

namespace eng::bt {

void Selector::OnStart() {
    _index = 0;
    _childStatus = TaskStatus::Inactive;
}

void Selector::OnEnd() {
    _index = 0;
    _childStatus = TaskStatus::Inactive;
}

bool Selector::CanExecute() const {
    return _index < ChildCount() && _childStatus != TaskStatus::Success;
}

void Selector::OnChildExecuted(TaskStatus childStatus) {
    ++_index;
    _childStatus = childStatus;
}

}  // namespace eng::bt
