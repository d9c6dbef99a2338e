#pragma once
// Counts the customer as inside the cafe.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerCafeEnter : public eng::bt::Action {
public:
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
