/*
 * Compares two shared statuses in one update, answering Success or Failure and never Running.
 */
#include "game/characters/bt/staff/VQBTStaffStatusComparison.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStaffStatusComparison::DescribeFields(eng::bt::FieldBinder<VQBTStaffStatusComparison>& f) {
    f.Field("status1", &VQBTStaffStatusComparison::status1);
    f.Field("status2", &VQBTStaffStatusComparison::status2);
}

eng::bt::TaskStatus VQBTStaffStatusComparison::OnUpdate() {
    const auto first = status1.GetValue();
    // Checked before the comparison, because None against None would otherwise count as equal.
    if (first == IVQPfNPCStaffBase::VQStaffStatus::None) return S::Failure;
    return first == status2.GetValue() ? S::Success : S::Failure;
}

}  // namespace cafe
