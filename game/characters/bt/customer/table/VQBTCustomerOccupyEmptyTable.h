#pragma once
// Takes a free chair at some table and, when asked, aims the customer at its seat.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerOccupyEmptyTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerOccupyEmptyTable>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable OccupyingTable;
    eng::bt::SharedInt OccupyingTableChairIndex;
    eng::bt::SharedBool SetDestinationOnSuccess;
    eng::bt::SharedTransform TargetDestination;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
