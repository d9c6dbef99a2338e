#pragma once
#include "engine/bt/ParentTask.h"

namespace eng::bt {

// Any number of children, run one after another (or side by side when parallel).
class Composite : public ParentTask {
public:
    TaskKind Kind() const override { return TaskKind::Composite; }
    int MaxChildren() const override { return -1; }
};

}  // namespace eng::bt
