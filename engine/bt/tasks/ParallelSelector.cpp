/*
 * Folds the children's statuses into one: any Success wins, even over running children, and an
 * empty list gives Failure.
 */
#include "engine/bt/tasks/ParallelSelector.h"

namespace eng::bt {

TaskStatus ParallelSelector::ParallelStatus(std::span<const TaskStatus> children) const {
    bool anyRunning = false;
    for (TaskStatus s : children) {
        if (s == TaskStatus::Success) return TaskStatus::Success;
        if (s != TaskStatus::Failure) anyRunning = true;
    }
    return anyRunning ? TaskStatus::Running : TaskStatus::Failure;
}

}  // namespace eng::bt
