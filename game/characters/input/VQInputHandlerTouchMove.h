#pragma once
// Reports the pointer every frame while it is held.
#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerTouchMove : public VQInputHandlerBase {
public:
    eng::Callback<float, eng::Vector3> OnMoving;

protected:
    void _OnMoving(float dt, bool touched, eng::Vector3 position, float, float) override {
        if (touched) OnMoving(dt, position);
    }
};

}  // namespace cafe
