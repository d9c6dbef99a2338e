#pragma once
// Reports every tap: a release soon enough after the press.
#include "engine/core/Signal.h"
#include "game/characters/input/VQInputHandlerBase.h"

namespace cafe {

class VQInputHandlerTap : public VQInputHandlerBase {
public:
    eng::Callback<eng::Vector3> OnTap;

protected:
    void _OnTap(eng::Vector3 position) override { OnTap(position); }
};

}  // namespace cafe
