#pragma once
// Leaves the wait line; always succeeds.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTNPCWaitLineUnoccupy : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTNPCWaitLineUnoccupy>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedWaitLine CurrentWaitLine;
};

}  // namespace cafe
