#pragma once
// Test-build frame-rate label. It removes its own object at creation, so it never shows.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class VQFPSDisplay : public eng::Component {
protected:
    void Awake() override;

private:
    eng::Color _colText{0, 1, 0, 1};
    float _posRatioX = 0.75f;
    float _posRatioY = 1.f;
    float _deltaTime = 0;
};

}  // namespace cafe
