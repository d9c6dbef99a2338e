#pragma once
// Writes a work status into a variable; bound to the staff member, the write goes through its setter.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStaffSetStatus : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStaffSetStatus>& f);
    void OnReset() override { statusValue.MakeLocal(IVQPfNPCStaffBase::VQStaffStatus::None); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedStaffStatus statusValue;
    VQSharedStaffStatus storeResult;
};

}  // namespace cafe
