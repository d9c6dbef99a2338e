#pragma once
// Runs every child each tick; succeeds on the first child success (ending the others with
// OnEnd), fails when all have failed. Races a walk against checks, a wait against a timeout.
#include <span>

#include "engine/bt/Composite.h"

namespace eng::bt {

class ParallelSelector : public Composite {
public:
    bool CanRunParallelChildren() const override { return true; }
    TaskStatus ParallelStatus(std::span<const TaskStatus> children) const override;
};

}  // namespace eng::bt
