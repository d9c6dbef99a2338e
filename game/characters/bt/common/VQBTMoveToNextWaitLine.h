#pragma once
// Moves the NPC's claim one point forward in its line when that point is free.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTMoveToNextWaitLine : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTMoveToNextWaitLine>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedWaitLine CurrentWaitLine;
    eng::bt::SharedInt CurrentWaitLineIndex;
    eng::bt::SharedTransform TargetDestination;
};

}  // namespace cafe
