#pragma once
// Releases the chair this busser holds at the table; fails when it held none.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffBusser.h"

namespace cafe {

class VQBTBusserUnoccupyTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserUnoccupyTable>& f);
    void OnAwake() override { _busser = GetComponent<VQPfNPCStaffBusser>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;

private:
    eng::Ref<VQPfNPCStaffBusser> _busser;
};

}  // namespace cafe
