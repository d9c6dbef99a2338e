/*
 * Compares two hiring statuses held in shared variables.
 */
#include "game/characters/bt/staff/VQBTStaffHiringStatusComparison.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStaffHiringStatusComparison::DescribeFields(
    eng::bt::FieldBinder<VQBTStaffHiringStatusComparison>& f) {
    f.Field("status1", &VQBTStaffHiringStatusComparison::status1);
    f.Field("status2", &VQBTStaffHiringStatusComparison::status2);
}

eng::bt::TaskStatus VQBTStaffHiringStatusComparison::OnUpdate() {
    const auto first = status1.GetValue();
    // Tested before the comparison, so None against None fails although the values are equal. A
    // second value of None then fails too, as the first cannot match it.
    if (first == IVQPfNPCStaffBase::VQHiringStatus::None) return S::Failure;
    return first == status2.GetValue() ? S::Success : S::Failure;
}

}  // namespace cafe
