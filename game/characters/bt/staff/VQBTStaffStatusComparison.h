#pragma once
// Succeeds when both variables hold the same work status; a first value of None never matches.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStaffStatusComparison : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStaffStatusComparison>& f);
    void OnReset() override {
        status1.MakeLocal(IVQPfNPCStaffBase::VQStaffStatus::None);
        status2.MakeLocal(IVQPfNPCStaffBase::VQStaffStatus::None);
    }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedStaffStatus status1;
    VQSharedStaffStatus status2;
};

}  // namespace cafe
