#pragma once
// What the player needs of the carried box's count label: the stock type and how many are left.
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfUIContainerBoxItemCount {
public:
    virtual ~IVQPfUIContainerBoxItemCount() = default;
    virtual void SetContentCount(VQInteractableType::VQType type, int count) = 0;
};

}  // namespace cafe
