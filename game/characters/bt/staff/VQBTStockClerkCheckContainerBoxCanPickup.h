#pragma once
// Succeeds while the chosen box is in the world and nobody holds it.
#include "engine/bt/Conditional.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStockClerkCheckContainerBoxCanPickup : public eng::bt::Conditional {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkCheckContainerBoxCanPickup>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox TargetContainerBox;
};

}  // namespace cafe
