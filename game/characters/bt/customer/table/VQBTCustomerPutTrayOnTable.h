#pragma once
// Puts the carried tray on the chair's place at the table.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerPutTrayOnTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerPutTrayOnTable>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
