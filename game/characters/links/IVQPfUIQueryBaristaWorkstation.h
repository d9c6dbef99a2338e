#pragma once
// The barista's counter question (pool 40120): which cashier desk the barista works.
#include <functional>

#include "game/data/vocabulary/DescriptorElement.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {

class IVQPfUIQueryBaristaWorkstation {
public:
    virtual ~IVQPfUIQueryBaristaWorkstation() = default;

    // onExit(desk): a cashier-desk type, or None when the player left without choosing.
    virtual void ShowDialogBox(DescriptorElement::VQStaffType staff, bool pauseTimer, bool withEffect,
                               std::function<void(VQInteractableType::VQType)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
