/*
 * Steps an index past each finished child; a Failure or the end of the list stops it, and OnStart
 * rewinds for a new run.
 */
#include "engine/bt/tasks/Sequence.h"

namespace eng::bt {

void Sequence::OnStart() {
    _index = 0;
    _childStatus = TaskStatus::Inactive;
}

void Sequence::OnEnd() {
    _index = 0;
    _childStatus = TaskStatus::Inactive;
}

bool Sequence::CanExecute() const {
    return _index < ChildCount() && _childStatus != TaskStatus::Failure;
}

void Sequence::OnChildExecuted(TaskStatus childStatus) {
    ++_index;
    _childStatus = childStatus;
}

}  // namespace eng::bt
