#pragma once
// Clears a desk of its customer, order and tray.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCleanupCashierDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCleanupCashierDesk>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableType CashierDeskType;
};

}  // namespace cafe
