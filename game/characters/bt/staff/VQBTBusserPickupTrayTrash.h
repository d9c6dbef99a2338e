/*
 * Passes the picked-up trash on to the tasks that follow, such as VQBTBusserTrashTrayTrash.
 */
#pragma once
// The busser takes the chosen chair's trash and its tip.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"

namespace cafe {

class VQBTBusserPickupTrayTrash : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserPickupTrayTrash>& f);
    void OnAwake() override { _busser = GetComponent<VQPfNPCStaffBusser>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;
    // Output, written only after the busser's pick-up succeeds; a failed run leaves the earlier
    // value in place.
    VQSharedTrayTrash CurrentTrayTrash;

private:
    eng::Ref<VQPfNPCStaffBusser> _busser;
};

}  // namespace cafe
