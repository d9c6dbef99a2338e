/*
 * Turns task statuses and kinds into fixed display names, such as the statuses in the tree's debug
 * text.
 */
#include "engine/bt/TaskStatus.h"

namespace eng::bt {

std::string_view TaskStatusName(TaskStatus s) {
    switch (s) {
        case TaskStatus::Inactive:
            return "Inactive";
        case TaskStatus::Failure:
            return "Failure";
        case TaskStatus::Success:
            return "Success";
        case TaskStatus::Running:
            return "Running";
    }
    // Reached just for a number cast to the enum that matches no enumerator.
    return "?";
}

std::string_view TaskKindName(TaskKind k) {
    switch (k) {
        case TaskKind::Action:
            return "Action";
        case TaskKind::Conditional:
            return "Conditional";
        case TaskKind::Composite:
            return "Composite";
        case TaskKind::Decorator:
            return "Decorator";
    }
    return "?";
}

}  // namespace eng::bt
