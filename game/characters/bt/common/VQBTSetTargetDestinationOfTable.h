#pragma once
// Stores the cleaning point of a table's chair.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTSetTargetDestinationOfTable : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTSetTargetDestinationOfTable>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;
    eng::bt::SharedTransform storeResult;
};

}  // namespace cafe
