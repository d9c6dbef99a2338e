/*
 * Copies statusValue into storeResult in a single update and reports Success whatever the value,
 * so None is written like any other status.
 */
#include "game/characters/bt/staff/VQBTStaffSetStatus.h"

namespace cafe {

using S = eng::bt::TaskStatus;

void VQBTStaffSetStatus::DescribeFields(eng::bt::FieldBinder<VQBTStaffSetStatus>& f) {
    f.Field("statusValue", &VQBTStaffSetStatus::statusValue);
    f.Field("storeResult", &VQBTStaffSetStatus::storeResult);
}

eng::bt::TaskStatus VQBTStaffSetStatus::OnUpdate() {
    storeResult.SetValue(statusValue.GetValue());
    return S::Success;
}

}  // namespace cafe
