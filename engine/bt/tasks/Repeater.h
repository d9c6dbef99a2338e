#pragma once
// Runs its child again and again: `count` times, or forever with `repeatForever`; with
// `endOnFailure` it stops at the first failure. Ends with the child's last status.
#include "engine/bt/Decorator.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class Repeater : public Decorator {
public:
    static void DescribeFields(FieldBinder<Repeater>& f);

    void OnStart() override;
    void OnEnd() override;
    bool CanExecute() const override;
    void OnChildExecuted(TaskStatus childStatus) override;

    int executionCount() const { return _executionCount; }

    SharedInt count{0};
    SharedBool repeatForever{false};
    SharedBool endOnFailure{false};

private:
    int _executionCount = 0;
    TaskStatus _childStatus = TaskStatus::Inactive;
};

}  // namespace eng::bt
