#pragma once
// The clerk throws the held box away when it is empty; a refused throw is a failure.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"

namespace cafe {

class VQBTStockClerkTrashContainerBox : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkTrashContainerBox>& f);
    void OnAwake() override { _clerk = GetComponent<VQPfNPCStaffStockClerk>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox HoldingContainerBox;
    VQSharedTrashCanBase TargetTrashCan;

private:
    eng::Ref<VQPfNPCStaffStockClerk> _clerk;
};

}  // namespace cafe
