/*
 * Chooses the list tab in two steps: the task must first be one of the hiring or upgrade tasks,
 * and then the kind of its target staff type selects the list.
 */
#include "game/orderapp/staff/VQPfUIOrderAppPageStaff.h"

#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

VQPfUIOrderAppPageStaff::VQTabMenuItemType VQPfUIOrderAppPageStaff::_TutorialArrow_GetTabToShow(
    const VQStaticTaskInfoData& task) {
    using Task = VQTaskType::VQTask;
    if (task.TaskType != Task::Task_HireStaffPermanantly && task.TaskType != Task::Task_HireStaffTemporarily &&
        task.TaskType != Task::Task_UpgradeStaff)
        return VQTabMenuItemType::None;
    if (DescriptorElement::Staff_IsTypeBarista(task.TargetStaffType)) return VQTabMenuItemType::Staff_Barista;
    if (DescriptorElement::Staff_IsTypeStockClerk(task.TargetStaffType)) return VQTabMenuItemType::Staff_StockClerk;
    if (DescriptorElement::Staff_IsTypeBusser(task.TargetStaffType)) return VQTabMenuItemType::Staff_Busser;
    // A hiring task whose target is of none of the three kinds names no tab.
    return VQTabMenuItemType::None;
}

}  // namespace cafe
