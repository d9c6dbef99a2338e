#pragma once
// What the characters need of the game director: the one entry for task progress reports.
#include <cstdint>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

class IVQTaskMyGameMain {
public:
    virtual ~IVQTaskMyGameMain() = default;

    // Reporters pass 0 for the targets they do not fill and -1 as the extra value.
    virtual void UserTask_ProcessComplete(VQTaskType::VQTask type, VQInteractableType::VQType targetInteractable,
                                          VQInteractableType::VQRecipeType targetRecipe,
                                          DescriptorElement::VQStaffType targetStaff,
                                          DescriptorElement::VQOrderAppServiceType targetService,
                                          int32_t extra) = 0;
};

}  // namespace cafe
