#pragma once
// Runs its children in order until one succeeds; fails when all fail.
#include "engine/bt/Composite.h"

namespace eng::bt {

class Selector : public Composite {
public:
    void OnStart() override;
    void OnEnd() override;
    bool CanExecute() const override;
    int CurrentChildIndex() const override { return _index; }
    void OnChildExecuted(TaskStatus childStatus) override;

private:
    int _index = 0;
    TaskStatus _childStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
