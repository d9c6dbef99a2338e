#pragma once
// The drive-through window; adds nothing to the cashier desk.
#include "game/world/desks/VQPfCashierDeskBase.h"

namespace cafe {

class VQPfDriveThruDesk : public VQPfCashierDeskBase {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
