#pragma once
// Stores the point a newcomer would get in the desk's line, taking nothing.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetTargetDestinationOfFrontDesk : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetTargetDestinationOfFrontDesk>& f);
    void OnStart() override { _customer = GetComponent<VQPfNPCCustomer>(); }
    eng::bt::TaskStatus OnUpdate() override;
    eng::bt::SharedBool checkoutWaitLine{true};
    eng::bt::SharedTransform storeResult;

private:
    eng::Ref<VQPfNPCCustomer> _customer;
};

}  // namespace cafe
