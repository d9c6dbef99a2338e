#pragma once
// Result of a task tick. Inactive means "not run yet": decorators keep the last child status and
// fall back to 0 when they end, so a never-run child must never read as Success.
#include <string_view>

namespace eng::bt {

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

inline bool IsFinished(TaskStatus s) {
    return s == TaskStatus::Success || s == TaskStatus::Failure;
}
std::string_view TaskStatusName(TaskStatus s);

enum class TaskKind { Action = 0, Conditional = 1, Composite = 2, Decorator = 3 };

inline bool IsParentKind(TaskKind k) {
    return k == TaskKind::Composite || k == TaskKind::Decorator;
}
std::string_view TaskKindName(TaskKind k);

}  // namespace eng::bt
