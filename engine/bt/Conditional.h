#pragma once
#include "engine/bt/Task.h"

namespace eng::bt {

// Tests something; usually only OnUpdate.
class Conditional : public Task {
public:
    TaskKind Kind() const override { return TaskKind::Conditional; }
};

}  // namespace eng::bt
