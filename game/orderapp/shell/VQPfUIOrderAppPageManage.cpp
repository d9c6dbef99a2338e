/*
 * Picks the sub tab from the task type alone: opening a drive-thru and opening a delivery service
 * both lead to service growth, and a task type without a case yields None, so no management tab is
 * named.
 */
#include "game/orderapp/shell/VQPfUIOrderAppPageManage.h"

#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

VQPfUIOrderAppPageManage::VQTabMenuItemType VQPfUIOrderAppPageManage::_TutorialArrow_GetTabToShow(
    const VQStaticTaskInfoData& task) {
    using Task = VQTaskType::VQTask;
    switch (task.TaskType) {
        case Task::Task_SetPriceOfMenu:
            return VQTabMenuItemType::Manage_MenuPrice;
        case Task::Task_AcquireLicence:
            return VQTabMenuItemType::Manage_License;
        case Task::Task_ExpandCafe:
            return VQTabMenuItemType::Manage_AreaGrowth;
        case Task::Task_OpenDriveThru:
        case Task::Task_OpenDelivery:
            return VQTabMenuItemType::Manage_ServiceGrowth;
        default:
            return VQTabMenuItemType::None;
    }
}

}  // namespace cafe
