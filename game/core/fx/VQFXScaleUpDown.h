#pragma once
// The press bounce: the object grows to its up scale and back once, on unscaled time so it
// answers presses while the game is paused.
#include "engine/core/Math.h"
#include "game/core/fx/VQFXBase.h"

namespace cafe {

class VQFXScaleUpDown : public VQFXBase {
    ENG_DESIGNER_ACCESS;

public:
    float StartFX() override;
    void ResetFX() override;

    float UpScale() const { return _upScale; }
    float Duration() const { return _duration; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    float _upScale = 1.1f;     // times the start scale
    float _duration = 0.08f;   // one way
    bool _useStartScale = false;
    eng::Vector3 _startScale{1, 1, 1};
    eng::Vector3 _initialScale{1, 1, 1};
};

}  // namespace cafe
