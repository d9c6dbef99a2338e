#pragma once
// Takes the paid tray off the desk and carries it.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerPickUpTrayFromCashierDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerPickUpTrayFromCashierDesk>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedInteractableType TargetCashierDeskType;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
