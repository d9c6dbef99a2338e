#pragma once
#include "engine/bt/ParentTask.h"

namespace eng::bt {

// Exactly one child.
class Decorator : public ParentTask {
public:
    TaskKind Kind() const override { return TaskKind::Decorator; }
    int MaxChildren() const override { return 1; }
};

}  // namespace eng::bt
