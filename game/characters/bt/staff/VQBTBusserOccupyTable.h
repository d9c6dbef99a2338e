#pragma once
// Takes the chosen chair for this busser, so no other staff member cleans there.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"

namespace cafe {

class VQBTBusserOccupyTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserOccupyTable>& f);
    void OnAwake() override { _busser = GetComponent<VQPfNPCStaffBusser>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;

private:
    eng::Ref<VQPfNPCStaffBusser> _busser;
};

}  // namespace cafe
