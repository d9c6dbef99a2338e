#pragma once
// Chooses a table and chair to clean and reserves that chair's trash for this busser.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTBusserFindTableToClean : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserFindTableToClean>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;
};

}  // namespace cafe
