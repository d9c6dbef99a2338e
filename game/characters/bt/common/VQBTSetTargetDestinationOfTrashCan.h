#pragma once
// Stores where staff stand at a trash can.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetTargetDestinationOfTrashCan : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetTargetDestinationOfTrashCan>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTrashCanBase CurrentTrashCan;
    eng::bt::SharedTransform storeResult;
};

}  // namespace cafe
