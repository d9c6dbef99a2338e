#pragma once
// Where the cafe puts its cashier desks and trash cans: each at its spot of the plan, built from
// the desk and trash-can templates.
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class Transform;
}  // namespace eng

namespace cafe {
class VQPfCashierDeskBase;
class VQPfTrashCanBase;
}  // namespace cafe

namespace cafe::content::city {

// A front desk (11, 12, 13) centred at `centre` on the counter line, `length` metres along x,
// with its customers' line of `waitPoints` points running towards -z.
VQPfCashierDeskBase* PlaceFrontDesk(eng::Transform* parent, VQInteractableType::VQType type, float centreX,
                                    float length, int waitPoints);
// The drive-through desk along the east wall, its customer side towards the window (+x).
VQPfCashierDeskBase* PlaceDriveThruDesk(eng::Transform* parent);
VQPfTrashCanBase* PlaceTrashCan(eng::Transform* parent, bool outdoor, float x, float z, float yaw);

}  // namespace cafe::content::city
