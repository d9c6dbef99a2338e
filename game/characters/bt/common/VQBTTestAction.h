#pragma once
// Sends the customer home by status.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTTestAction : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTTestAction>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedCustomerStatus CurrentStatus;
};

}  // namespace cafe
