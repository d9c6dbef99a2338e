/*
 * Reads the shared reference afresh on every update and answers at once with Success or Failure,
 * never with Running.
 */
#include "engine/bt/tasks/SharedObjectIsNotNull.h"

namespace eng::bt {

void SharedObjectIsNotNull::DescribeFields(FieldBinder<SharedObjectIsNotNull>& f) {
    f.Field("variable", &SharedObjectIsNotNull::variable);
}

TaskStatus SharedObjectIsNotNull::OnUpdate() {
    Object* o = variable.GetValue();
    return o != nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace eng::bt
