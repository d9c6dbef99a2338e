/*
 * Reports whether this object's staff member is hired.
 */
#include "game/characters/bt/staff/VQBTStaffIsHired.h"

namespace cafe {

using S = eng::bt::TaskStatus;

eng::bt::TaskStatus VQBTStaffIsHired::OnUpdate() {
    // Retries the lookup when OnStart left the reference empty.
    if (!_staff) _staff = GetComponent<VQPfNPCStaffBase>();
    const VQPfNPCStaffBase* staff = _staff.Get();
    return staff && staff->IsStaffHired() ? S::Success : S::Failure;
}

}  // namespace cafe
