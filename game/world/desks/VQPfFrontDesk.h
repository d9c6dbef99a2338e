#pragma once
// A counter desk inside the cafe; adds nothing to the cashier desk.
#include "game/world/desks/VQPfCashierDeskBase.h"

namespace cafe {

class VQPfFrontDesk : public VQPfCashierDeskBase {
    ENG_DESIGNER_ACCESS;
};

}  // namespace cafe
