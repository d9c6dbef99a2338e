#include "game/world/desks/VQPfDriveThruDesk.h"

#include "content/world/desks/CashierDeskTemplate.h"
#include "content/world/desks/DeskTemplates.h"
#include "engine/core/GameObject.h"

namespace cafe::content {

// The window desk: cars stop outside, so it has no line of its own.
eng::GameObject* BuildVQPfDriveThruDesk(eng::Transform* parent, float length) {
    return BuildCashierDesk(
        parent, {VQInteractableType::VQType::CashierDesk_DriveThru1, length, 0},
        [](eng::GameObject* go) -> VQPfCashierDeskBase* { return go->AddComponent<VQPfDriveThruDesk>(); });
}

}  // namespace cafe::content
