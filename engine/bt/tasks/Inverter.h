#pragma once
// Runs its child once and turns success into failure and failure into success.
#include "engine/bt/Decorator.h"

namespace eng::bt {

class Inverter : public Decorator {
public:
    void OnStart() override { _ran = false; }
    bool CanExecute() const override { return !_ran; }
    void OnChildExecuted(TaskStatus) override { _ran = true; }
    TaskStatus OverrideStatus(TaskStatus status) override;

private:
    bool _ran = false;
};

}  // namespace eng::bt
