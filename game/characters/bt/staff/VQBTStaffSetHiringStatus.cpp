/*
 * Copies one hiring status variable into another and succeeds at once.
 */
#include "game/characters/bt/staff/VQBTStaffSetHiringStatus.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStaffSetHiringStatus::DescribeFields(eng::bt::FieldBinder<VQBTStaffSetHiringStatus>& f) {
    f.Field("statusValue", &VQBTStaffSetHiringStatus::statusValue);
    f.Field("storeResult", &VQBTStaffSetHiringStatus::storeResult);
}

eng::bt::TaskStatus VQBTStaffSetHiringStatus::OnUpdate() {
    // Copies whatever value is set, including None, which OnReset puts into statusValue.
    storeResult.SetValue(statusValue.GetValue());
    return S::Success;
}

}  // namespace cafe
