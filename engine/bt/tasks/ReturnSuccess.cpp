/*
 * Replaces whatever status it is given, Failure and Running included.
 */
#include "engine/bt/tasks/ReturnSuccess.h"

namespace eng::bt {

TaskStatus ReturnSuccess::OverrideStatus(TaskStatus status) {
    (void)status;
    return TaskStatus::Success;
}

}  // namespace eng::bt
