/*
 * Mirrors the not-null test: a null shared object gives Success, any other Failure, and the answer
 * never takes a second update.
 */
#include "engine/bt/tasks/SharedObjectIsNull.h"

namespace eng::bt {

void SharedObjectIsNull::DescribeFields(FieldBinder<SharedObjectIsNull>& f) {
    f.Field("variable", &SharedObjectIsNull::variable);
}

TaskStatus SharedObjectIsNull::OnUpdate() {
    Object* o = variable.GetValue();
    return o == nullptr ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace eng::bt
