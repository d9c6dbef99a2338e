/*
 * Swaps Success and Failure; other statuses pass through, so Running stays Running.
 */
#include "engine/bt/tasks/Inverter.h"

namespace eng::bt {

TaskStatus Inverter::OverrideStatus(TaskStatus status) {
    if (status == TaskStatus::Success) return TaskStatus::Failure;
    if (status == TaskStatus::Failure) return TaskStatus::Success;
    return status;
}

}  // namespace eng::bt
