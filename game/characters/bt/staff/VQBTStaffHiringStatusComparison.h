#pragma once
// Succeeds when both variables hold the same hiring status; a first value of None never matches.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStaffHiringStatusComparison : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStaffHiringStatusComparison>& f);
    void OnReset() override {
        status1.MakeLocal(IVQPfNPCStaffBase::VQHiringStatus::None);
        status2.MakeLocal(IVQPfNPCStaffBase::VQHiringStatus::None);
    }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedStaffHiringStatus status1;
    VQSharedStaffHiringStatus status2;
};

}  // namespace cafe
