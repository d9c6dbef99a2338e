#pragma once
// Runs every child each tick; fails as soon as one fails (ending the others), succeeds
// when all have succeeded.
#include <span>

#include "engine/bt/Composite.h"

namespace eng::bt {

class Parallel : public Composite {
public:
    bool CanRunParallelChildren() const override { return true; }
    TaskStatus ParallelStatus(std::span<const TaskStatus> children) const override;
};

}  // namespace eng::bt
