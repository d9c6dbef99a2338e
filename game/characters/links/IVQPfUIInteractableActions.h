#pragma once
// What the player needs of the action-button bar: the buttons it shows for the offered actions,
// the tutorial hand on one of them, and the slot it hands the pressed action back through (the
// button, the action and its parameter: a desk type, an ordered recipe, or 0).
#include <cstdint>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Component;
}

namespace cafe {

class IVQPfUIInteractableActions {
public:
    using InvokeCallback = eng::Callback<eng::Component*, VQInteractableType::VQInteractionType, int32_t>;

    // One offered action and its parameter (the desk type for the desk actions, the ordered recipe
    // for accepting an order, else 0).
    struct ActionEntry {
        VQInteractableType::VQInteractionType Type = VQInteractableType::VQInteractionType::None;
        int32_t Parameter = 0;
        bool operator==(const ActionEntry&) const = default;
    };
    using ActionEntries = std::vector<ActionEntry>;

    virtual ~IVQPfUIInteractableActions() = default;

    // A new handler replaces the old one.
    virtual InvokeCallback& OnInvokeInteractionType() = 0;

    // One button per entry, in order.
    virtual void ShowInteractableButtons(const ActionEntries& /*actions*/, bool /*withEffect*/) {}
    virtual void HideInteractableButtons(bool /*withEffect*/) {}
    // Puts the pointing hand on the button of that action; false when it is not shown.
    virtual bool ShowTutorialForActionMenu(VQInteractableType::VQInteractionType /*action*/) { return false; }
    // None without a hand.
    virtual VQInteractableType::VQInteractionType GetCurrentActionMenuForTutorialHand() const {
        return VQInteractableType::VQInteractionType::None;
    }
    virtual void TryToClearTutorialForActionMenu() {}
    // Shows or hides the hand, when there is one, without removing it.
    virtual void ShowTutorialHandClick(bool /*show*/) {}
};

}  // namespace cafe
