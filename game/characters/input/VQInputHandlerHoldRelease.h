#pragma once
// Every frame whether the pointer is held, and a notice at every release.
#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerHoldRelease : public VQInputHandlerBase {
public:
    eng::Callback<float, bool> OnHold;
    eng::Callback<> OnRelease;

protected:
    void _OnMoving(float dt, bool touched, eng::Vector3, float, float) override { OnHold(dt, touched); }
    void _OnMoveEnd(eng::Vector3) override { OnRelease(); }
};

}  // namespace cafe
