#pragma once
// What the player needs of the action-button bar: the slot it hands the pressed action back
// through (the button, the action and its parameter: a desk type, an ordered recipe, or 0).
#include <cstdint>

#include "engine/core/Signal.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Component;
}

namespace cafe {

class IVQPfUIInteractableActions {
public:
    using InvokeCallback = eng::Callback<eng::Component*, VQInteractableType::VQInteractionType, int32_t>;

    virtual ~IVQPfUIInteractableActions() = default;

    // A new handler replaces the old one.
    virtual InvokeCallback& OnInvokeInteractionType() = 0;
};

}  // namespace cafe
