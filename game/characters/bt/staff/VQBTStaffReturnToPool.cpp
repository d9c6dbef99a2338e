/*
 * Removes the staff member from play through the staff manager, or directly when there is no
 * manager.
 */
#include "game/characters/bt/staff/VQBTStaffReturnToPool.h"

#include "game/characters/bt/common/VQBTLookup.h"
#include "game/characters/staff/VQPfNPCStaffBase.h"
#include "game/world/managers/VQGameManagerStaff.h"

namespace cafe {

using S = eng::bt::TaskStatus;

eng::bt::TaskStatus VQBTStaffReturnToPool::OnUpdate() {
    auto* staff = GetComponent<VQPfNPCStaffBase>();
    if (!staff) return S::Failure;
    if (VQGameManagerStaff* roster = VQBTLookup::Staff()) {
        roster->RemoveStaff(staff);
    } else {
        // Fallback without a roster: the staff member removes itself, and the task still succeeds.
        staff->DestroySelf(0, 0);
    }
    return S::Success;
}

}  // namespace cafe
