#pragma once
// Gives the chair back and leaves the used tray as trash with the table tip.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerUnoccupyFromTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerUnoccupyFromTable>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable OccupyingTable;
    eng::bt::SharedInt OccupyingTableChairIndex;
    eng::bt::SharedFloat TipOnTable;
    eng::bt::SharedBool LeaveTrash{true};

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
