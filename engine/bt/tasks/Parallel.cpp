/*
 * Folds the children's statuses into one: any Failure wins, even over running children, and an
 * empty list gives Success.
 */
#include "engine/bt/tasks/Parallel.h"

namespace eng::bt {

TaskStatus Parallel::ParallelStatus(std::span<const TaskStatus> children) const {
    bool anyRunning = false;
    for (TaskStatus s : children) {
        if (s == TaskStatus::Failure) return TaskStatus::Failure;
        if (s != TaskStatus::Success) anyRunning = true;
    }
    return anyRunning ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace eng::bt
