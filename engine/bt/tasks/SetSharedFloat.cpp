/*
 * Copies one shared float to another in a single update, checking the target first so that nothing
 * is written when it is unset.
 */
#include "engine/bt/tasks/SetSharedFloat.h"

namespace eng::bt {

void SetSharedFloat::DescribeFields(FieldBinder<SetSharedFloat>& f) {
    f.Field("targetValue", &SetSharedFloat::targetValue);
    f.Field("targetVariable", &SetSharedFloat::targetVariable);
}

TaskStatus SetSharedFloat::OnUpdate() {
    if (!targetVariable.IsSet()) return TaskStatus::Failure;
    targetVariable.SetValue(targetValue.GetValue());
    return TaskStatus::Success;
}

}  // namespace eng::bt
