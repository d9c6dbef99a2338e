#pragma once
// Takes the desk's tray away, whoever it was for.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTClearTrayFromCashierDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTClearTrayFromCashierDesk>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableType TargetCashierDeskType;
};

}  // namespace cafe
