#pragma once
// What the player needs of the aimed box's contents label: one stock type and its count.
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfUIContainerBoxContents {
public:
    virtual ~IVQPfUIContainerBoxContents() = default;
    virtual void SetItemContents(VQInteractableType::VQType type, int count) = 0;
};

}  // namespace cafe
