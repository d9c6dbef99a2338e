#pragma once
// Chooses the first plate that can take more of the held box's stock.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTStockClerkFindPlateContainer : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkFindPlateContainer>& f);
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox HoldingContainerBox;
    VQSharedPlate TargetPlate;
};

}  // namespace cafe
