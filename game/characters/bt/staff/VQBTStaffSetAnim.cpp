/*
 * Starts an animation on the staff member and finishes in the same update.
 */
#include "game/characters/bt/staff/VQBTStaffSetAnim.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStaffSetAnim::DescribeFields(eng::bt::FieldBinder<VQBTStaffSetAnim>& f) {
    f.Field("AnimTypeToSet", &VQBTStaffSetAnim::AnimTypeToSet);
}

eng::bt::TaskStatus VQBTStaffSetAnim::OnUpdate() {
    VQPfNPCStaffBase* staff = _staff.Get();
    if (!staff) return S::Failure;
    staff->InvokeAnim(AnimTypeToSet.GetValue());
    // Success means the animation was requested; the task does not wait for it to end.
    return S::Success;
}

}  // namespace cafe
