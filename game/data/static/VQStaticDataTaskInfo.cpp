/*
 * Looks a task up by position, testing the range first because operator[] on a vector does no
 * checking.
 */
#include "game/data/static/VQStaticDataTaskInfo.h"

namespace cafe {

const VQStaticTaskInfoData* VQStaticDataTaskInfo::TaskOf(int taskIndex) const {
    if (!IsValidTaskIndex(taskIndex)) return nullptr;
    const auto& row = _tasks[static_cast<size_t>(taskIndex)];
    return row ? &*row : nullptr;
}

}  // namespace cafe
