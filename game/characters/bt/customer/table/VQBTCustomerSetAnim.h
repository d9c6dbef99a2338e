/*
 * Declares a task that finds its customer in OnAwake and gets the requested animation through a
 * shared variable, so the tree can change the request between runs.
 */
#pragma once
// Plays an animation request on the customer.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTCustomerSetAnim : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTCustomerSetAnim>& f);
    void OnAwake() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedNPCAnimType AnimTypeToSet;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
