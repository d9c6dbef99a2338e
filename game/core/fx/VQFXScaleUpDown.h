#pragma once
// The press bounce: the object grows to its up scale and back once, on unscaled time so it
// answers presses while the game is paused.
#include "engine/core/Math.h"
#include "game/core/fx/VQFXBase.h"

namespace cafe {

class VQFXScaleUpDown : public VQFXBase {
    ENG_DESIGNER_ACCESS;

public:
    void _MyAwake() override;
    void _MyOnDestroy() override;
    // Returns the whole bounce's length, there and back.
    float StartFX() override;
    void ResetFX() override;
    void StopFX() override;
    void ResetToOriginal() override;

    eng::Vector3 ScaleUp() const { return _scaleUp; }
    eng::Vector3 OriginalScale() const { return _originalScale; }

private:
    eng::Vector3 _scaleUp{1.05f};
    bool _useCurrentScaleAsStart = true;
    eng::Vector3 _scaleDown{1};
    eng::Vector3 _scaleFrom{1};
    eng::Vector3 _scaleTo{1};
    eng::Vector3 _originalScale{1};
};

}  // namespace cafe
