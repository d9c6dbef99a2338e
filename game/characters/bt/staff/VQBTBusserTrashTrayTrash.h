/*
 * Needs two inputs: trash from an earlier pick-up and a can chosen beforehand.
 */
#pragma once
// The busser throws the carried trash into the chosen can.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"

namespace cafe {

class VQBTBusserTrashTrayTrash : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserTrashTrayTrash>& f);
    void OnAwake() override { _busser = GetComponent<VQPfNPCStaffBusser>(); }
    eng::bt::TaskStatus OnUpdate() override;
    // Serves as a condition: when it is empty the task fails without asking the busser to throw
    // anything.
    VQSharedTrayTrash CurrentTrayTrash;
    VQSharedTrashCanBase TargetTrashCan;

private:
    eng::Ref<VQPfNPCStaffBusser> _busser;
};

}  // namespace cafe
