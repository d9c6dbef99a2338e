#pragma once
// Reruns its child while the held box still has stock that some plate can take.
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"
#include "game/characters/bt/customer/visit/VQBTRepeatDecorator.h"

namespace cafe {

class VQBTRepeatUntilPlacingAllStocks : public VQBTRepeatDecorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTRepeatUntilPlacingAllStocks>& f);
    bool CanExecute() const override;
    VQSharedContainerBox HoldingContainerBox;
};

}  // namespace cafe
