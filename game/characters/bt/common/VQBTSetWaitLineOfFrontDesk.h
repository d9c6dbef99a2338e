/*
 * The customer component is fetched anew at each start and kept in _customer for the updates that
 * follow; the line goes out through storeResult.
 */
#pragma once
// Stores the wait line of the customer's desk.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetWaitLineOfFrontDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetWaitLineOfFrontDesk>& f);
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedWaitLine storeResult;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
