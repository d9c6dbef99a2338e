#pragma once
// What a task description needs of the localisation front end: term texts (a missing term answers
// its key) and the display names of task targets.
#include <string>
#include <string_view>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/data/vocabulary/VQTaskType.h"

namespace cafe {

class IVQTaskTexts {
public:
    virtual ~IVQTaskTexts() = default;
    virtual std::string TextOf(std::string_view termKey) const = 0;
    // The localised description pattern of a task type.
    virtual std::string DescriptionOfTask(VQTaskType::VQTask task) const = 0;
    virtual std::string NameOfType(VQInteractableType::VQType type) const = 0;
    virtual std::string NameOfRecipe(VQInteractableType::VQRecipeType recipe) const = 0;
    virtual std::string RoleOfStaff(DescriptorElement::VQStaffType staff) const = 0;
    virtual std::string NameOfOrderAppService(DescriptorElement::VQOrderAppServiceType service) const = 0;
};

}  // namespace cafe
