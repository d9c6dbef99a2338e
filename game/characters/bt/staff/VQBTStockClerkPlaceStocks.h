#pragma once
// Opens the held box and puts its items onto the plate one by one at the clerk's pace; succeeds
// when the box is empty or the plate takes no more, so the graph can look for the next plate.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/staff/VQPfNPCStaffStockClerk.h"

namespace cafe {

class VQBTStockClerkPlaceStocks : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTStockClerkPlaceStocks>& f);
    static constexpr float _durationBoxOpen = 1.5f;
    void OnAwake() override;
    void OnStart() override;
    void OnReset() override { _lastPlacementTime = 0; }
    eng::bt::TaskStatus OnUpdate() override;
    VQSharedContainerBox HoldingContainerBox;
    VQSharedPlate TargetPlate;
    eng::bt::SharedFloat ActionSpeed{1.f};

private:
    eng::Ref<VQPfNPCStaffStockClerk> _clerk;
    float _lastPlacementTime = 0;
    float _boxOpenTime = 0;
};

}  // namespace cafe
