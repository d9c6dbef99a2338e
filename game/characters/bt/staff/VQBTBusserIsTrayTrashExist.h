#pragma once
// Succeeds while the chosen chair still has trash.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTBusserIsTrayTrashExist : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTBusserIsTrayTrashExist>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedTable CurrentTable;
    eng::bt::SharedInt CurrentChairIndex;
};

}  // namespace cafe
