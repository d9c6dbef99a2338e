#pragma once
// Succeeds when no box is held or the held box holds nothing.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTIsContainerBoxEmpty : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTIsContainerBoxEmpty>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox CurrentHoldingContainerBox;
};

}  // namespace cafe
