#pragma once
// The clerk puts the held box down where it stands.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"

namespace cafe {

class VQBTStockClerkDropContainerBox : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkDropContainerBox>& f);
    void OnAwake() override { _clerk = GetComponent<VQPfNPCStaffStockClerk>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox HoldingContainerBox;

private:
    eng::Ref<VQPfNPCStaffStockClerk> _clerk;
};

}  // namespace cafe
