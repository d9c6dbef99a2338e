#pragma once
// Writes a hiring status into a variable; bound to the staff member, the write goes through its setter.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStaffSetHiringStatus : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStaffSetHiringStatus>& f);
    void OnReset() override { statusValue.MakeLocal(IVQPfNPCStaffBase::VQHiringStatus::None); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedStaffHiringStatus statusValue;
    VQSharedStaffHiringStatus storeResult;
};

}  // namespace cafe
