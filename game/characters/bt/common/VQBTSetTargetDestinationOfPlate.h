#pragma once
// Stores where staff stand to fill a plate's shelf.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetTargetDestinationOfPlate : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetTargetDestinationOfPlate>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedPlate TargetPlate;
    eng::bt::SharedTransform storeResult;
};

}  // namespace cafe
