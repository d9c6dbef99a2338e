/*
 * Counts finished child runs and remembers the last status, which together decide whether another
 * run may start.
 */
#include "engine/bt/tasks/Repeater.h"

namespace eng::bt {

void Repeater::DescribeFields(FieldBinder<Repeater>& f) {
    f.Field("count", &Repeater::count);
    f.Field("repeatForever", &Repeater::repeatForever);
    f.Field("endOnFailure", &Repeater::endOnFailure);
}

void Repeater::OnStart() {
    _executionCount = 0;
    _childStatus = TaskStatus::Inactive;
}

void Repeater::OnEnd() {
    _executionCount = 0;
    _childStatus = TaskStatus::Inactive;
}

bool Repeater::CanExecute() const {
    // Tested first, so a failure can end even an endless repeat. Otherwise count 2 allows runs at
    // 0 and 1.
    if (endOnFailure.GetValue() && _childStatus == TaskStatus::Failure) return false;
    return repeatForever.GetValue() || _executionCount < count.GetValue();
}

void Repeater::OnChildExecuted(TaskStatus childStatus) {
    ++_executionCount;
    _childStatus = childStatus;
}

}  // namespace eng::bt
