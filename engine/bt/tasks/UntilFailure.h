#pragma once
// Reruns its child until it fails.
#include "engine/bt/Decorator.h"

namespace eng::bt {

class UntilFailure : public Decorator {
public:
    void OnStart() override { _childStatus = TaskStatus::Inactive; }
    bool CanExecute() const override;
    void OnChildExecuted(TaskStatus childStatus) override { _childStatus = childStatus; }

private:
    TaskStatus _childStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
