#pragma once
// The clerk picks the chosen box up and notes where it stood.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"

namespace cafe {

class VQBTStockClerkPickupContainerBox : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkPickupContainerBox>& f);
    void OnAwake() override { _clerk = GetComponent<VQPfNPCStaffStockClerk>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox TargetContainerBox;
    eng::bt::SharedVector3 OriginalPickupPosition;

private:
    eng::Ref<VQPfNPCStaffStockClerk> _clerk;
};

}  // namespace cafe
