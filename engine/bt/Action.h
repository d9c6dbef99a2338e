#pragma once
#include "engine/bt/Task.h"

namespace eng::bt {

// Does the work: moves, sets, calls game code.
class Action : public Task {
public:
    TaskKind Kind() const override { return TaskKind::Action; }
};

}  // namespace eng::bt
