#pragma once
// One row of the guided task chain; its position in the task table is its task index.
#include <cstdint>
#include <string>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

struct VQStaticTaskInfoData {
    VQTaskType::VQTask TaskType = VQTaskType::VQTask::None;
    int32_t TotalCount = 0;
    // A progress report that names a target counts only when it names this one.
    VQInteractableType::VQType TargetInteractableType = VQInteractableType::VQType::None;
    VQInteractableType::VQRecipeType TargetRecipeType = VQInteractableType::VQRecipeType::None;
    DescriptorElement::VQStaffType TargetStaffType = DescriptorElement::VQStaffType::None;
    DescriptorElement::VQOrderAppServiceType TargetOrderAppServiceType =
        DescriptorElement::VQOrderAppServiceType::None;
    bool FindTotalyEmptyPlateOnPlaceStock = false;
    // A term key that replaces the task type's own description when not empty.
    std::string OverrideWhatToDo;
    bool ShowIndicator = true;
    bool ShowPathToDestination = false;
    bool ShowInteractionActionGuide = false;
    bool ShowCameraAtTarget = false;
};

}  // namespace cafe
