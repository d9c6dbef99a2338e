/*
 * Builds a front desk by passing BuildCashierDesk the desk type, length and number of wait points,
 * with a lambda that adds the concrete desk component.
 */
#include "game/world/desks/VQPfFrontDesk.h"

#include "content/world/desks/CashierDeskTemplate.h"
#include "content/world/desks/DeskTemplates.h"
#include "engine/core/GameObject.h"

namespace cafe::content {

// A counter desk inside the cafe, its customers queueing in front.
eng::GameObject* BuildVQPfFrontDesk(eng::Transform* parent, VQInteractableType::VQType deskType, float length,
                                    int waitPoints) {
    // A type outside the front desk group is replaced, not rejected, so the caller still gets a
    // working desk type.
    if (!VQInteractableType::IsInteractableTypeFrontDesk(deskType))
        deskType = VQInteractableType::VQType::CashierDesk_FrontDesk1;
    return BuildCashierDesk(
        parent, {deskType, length, waitPoints},
        [](eng::GameObject* go) -> VQPfCashierDeskBase* { return go->AddComponent<VQPfFrontDesk>(); });
}

}  // namespace cafe::content
