#pragma once
// Reruns its child while the held box still has stock that some plate can take.
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/VQSharedTypes.h"

namespace cafe {

class VQBTRepeatUntilPlacingAllStocks : public eng::bt::Decorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTRepeatUntilPlacingAllStocks>& f);
    bool CanExecute() const override;
    void OnChildExecuted(eng::bt::TaskStatus childStatus) override {
        ++executionCount;
        executionStatus = childStatus;
    }
    void OnEnd() override {
        executionCount = 0;
        executionStatus = eng::bt::TaskStatus::Inactive;
    }
    int executionCount = 0;
    eng::bt::TaskStatus executionStatus = eng::bt::TaskStatus::Inactive;
    VQSharedContainerBox HoldingContainerBox;
};

}  // namespace cafe
