/*
 * Acts on the customer component of its own object and names the desk by type, not by pointer.
 */
#pragma once
// Puts everything the customer carries on the desk's tray.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerPutItemsOnCashierDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerPutItemsOnCashierDesk>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableType TargetCashierDeskType;

private:
    // Filled in OnAwake, ahead of the updates, so OnUpdate can use it without searching for the
    // component.
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
