/*
 * Copies one shared Vector3 to another in a single update, checking the target first so that
 * nothing is written when it is unset.
 */
#include "engine/bt/tasks/SetSharedVector3.h"

namespace eng::bt {

void SetSharedVector3::DescribeFields(FieldBinder<SetSharedVector3>& f) {
    f.Field("targetValue", &SetSharedVector3::targetValue);
    f.Field("targetVariable", &SetSharedVector3::targetVariable);
}

TaskStatus SetSharedVector3::OnUpdate() {
    if (!targetVariable.IsSet()) return TaskStatus::Failure;
    targetVariable.SetValue(targetValue.GetValue());
    return TaskStatus::Success;
}

}  // namespace eng::bt
