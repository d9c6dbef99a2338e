#pragma once
// Chooses and reserves a box to carry: one whose stock fits some plate, else an empty one. The
// clerk's previous box, reserved but never picked up, is released first.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStockClerkFindContainerBox : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkFindContainerBox>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox TargetContainerBox;
};

}  // namespace cafe
