#pragma once
// Reruns its child until the tree's object holds the first point of the line.
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/VQSharedTypes.h"

namespace cafe {

class VQBTRepeatUntilFirstWaitLine : public eng::bt::Decorator {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTRepeatUntilFirstWaitLine>& f);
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
    VQSharedWaitLine CurrentWaitLine;
};

}  // namespace cafe
