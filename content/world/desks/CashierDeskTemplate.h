#pragma once
// The counter every cashier desk is made of: dark wood under a pale stone top, the service station
// (tray point, POS device, tip box, change points) at its middle, the worker's stand points and
// close view behind it, and the customers' line in front.
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfCashierDeskBase;
}

namespace cafe::content {

struct CashierDeskLook {
    VQInteractableType::VQType deskType;
    float length;
    // Points of the wait line in front; 0 for none (cars queue on their lane).
    int waitPoints;
};

// Builds the counter and adds the desk component `T` made by `addDesk` to its root.
eng::GameObject* BuildCashierDesk(eng::Transform* parent, const CashierDeskLook& look,
                                  VQPfCashierDeskBase* (*addDesk)(eng::GameObject*));

}  // namespace cafe::content
