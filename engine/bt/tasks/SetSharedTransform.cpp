/*
 * Copies a shared Transform reference, not the Transform's contents, in a single update; the
 * target is checked first, so an unset one is never written.
 */
#include "engine/bt/tasks/SetSharedTransform.h"

namespace eng::bt {

void SetSharedTransform::DescribeFields(FieldBinder<SetSharedTransform>& f) {
    f.Field("targetValue", &SetSharedTransform::targetValue);
    f.Field("targetVariable", &SetSharedTransform::targetVariable);
}

TaskStatus SetSharedTransform::OnUpdate() {
    if (!targetVariable.IsSet()) return TaskStatus::Failure;
    targetVariable.SetValue(targetValue.GetValue());
    return TaskStatus::Success;
}

}  // namespace eng::bt
