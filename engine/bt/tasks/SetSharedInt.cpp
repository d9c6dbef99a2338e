/*
 * Copies one shared int to another in a single update, checking the target first so that nothing
 * is written when it is unset.
 */
#include "engine/bt/tasks/SetSharedInt.h"

namespace eng::bt {

void SetSharedInt::DescribeFields(FieldBinder<SetSharedInt>& f) {
    f.Field("targetValue", &SetSharedInt::targetValue);
    f.Field("targetVariable", &SetSharedInt::targetVariable);
}

TaskStatus SetSharedInt::OnUpdate() {
    if (!targetVariable.IsSet()) return TaskStatus::Failure;
    targetVariable.SetValue(targetValue.GetValue());
    return TaskStatus::Success;
}

}  // namespace eng::bt
