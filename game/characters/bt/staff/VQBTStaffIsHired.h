#pragma once
// Succeeds while the staff member is hired, permanently or for a while.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffBase.h"

namespace cafe {

class VQBTStaffIsHired : public eng::bt::Conditional {
public:
    void OnStart() override { _staff = GetComponent<VQPfNPCStaffBase>(); }
    eng::bt::TaskStatus OnUpdate() override;

private:
    eng::Ref<VQPfNPCStaffBase> _staff;
};

}  // namespace cafe
