/*
 * Names its desk by type and works on the customer component of its own object.
 */
#pragma once
// Becomes the desk's customer once nobody else is.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerRegisterCashierDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerRegisterCashierDesk>& f);
    // Looks the customer up at each start, where the ordering task does so in OnAwake.
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableType TargetCashierDeskType;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
