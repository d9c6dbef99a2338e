/*
 * Names the services tab as the one to show while the task is to unlock a service pack, and None
 * for other task types.
 */
#include "game/orderapp/service/VQPfUIOrderAppPageService.h"

#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

VQPfUIOrderAppPageService::VQTabMenuItemType VQPfUIOrderAppPageService::_TutorialArrow_GetTabToShow(
    const VQStaticTaskInfoData& task) {
    return task.TaskType == VQTaskType::VQTask::Task_UnlockServicePack ? VQTabMenuItemType::Service_Service
                                                                       : VQTabMenuItemType::None;
}

}  // namespace cafe
