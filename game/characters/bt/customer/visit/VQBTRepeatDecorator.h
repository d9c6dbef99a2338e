#pragma once
// What the repeat decorators share: they rerun their child while their own run test holds,
// counting the runs and keeping the last child status for that test; both reset when they end.
// Each decorator adds only its fields and its run test (CanExecute).
#include "engine/bt/Decorator.h"

namespace cafe {

class VQBTRepeatDecorator : public eng::bt::Decorator {
public:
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
};

}  // namespace cafe
