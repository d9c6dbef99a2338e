#pragma once
// Counts the customer as out of the cafe again.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerCafeExit : public eng::bt::Action {
public:
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
