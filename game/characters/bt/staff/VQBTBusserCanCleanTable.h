#pragma once
// Fails while the chosen table is being moved by the player.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTBusserCanCleanTable : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserCanCleanTable>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;
};

}  // namespace cafe
