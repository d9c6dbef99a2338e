/*
 * Compares two shared bools within a single update, so the answer is Success or Failure and never
 * Running.
 */
#include "engine/bt/tasks/CompareSharedBool.h"

namespace eng::bt {

void CompareSharedBool::DescribeFields(FieldBinder<CompareSharedBool>& f) {
    f.Field("variable", &CompareSharedBool::variable);
    f.Field("compareTo", &CompareSharedBool::compareTo);
}

TaskStatus CompareSharedBool::OnUpdate() {
    return variable.GetValue() == compareTo.GetValue() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace eng::bt
