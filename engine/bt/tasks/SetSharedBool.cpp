/*
 * Copies one shared bool to another in a single update, checking the target first so that nothing
 * is written when it is unset.
 */
#include "engine/bt/tasks/SetSharedBool.h"

namespace eng::bt {

void SetSharedBool::DescribeFields(FieldBinder<SetSharedBool>& f) {
    f.Field("targetValue", &SetSharedBool::targetValue);
    f.Field("targetVariable", &SetSharedBool::targetVariable);
}

TaskStatus SetSharedBool::OnUpdate() {
    if (!targetVariable.IsSet()) return TaskStatus::Failure;
    targetVariable.SetValue(targetValue.GetValue());
    return TaskStatus::Success;
}

}  // namespace eng::bt
