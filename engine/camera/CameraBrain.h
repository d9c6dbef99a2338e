#pragma once
// Drives the Camera on its object from the live virtual camera, blending from the previous
// one over the blend time with an ease, or cutting. Runs in the late-systems pass on game time.
#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"

namespace eng {

class VirtualCamera;

struct CameraBlendDefinition {
    enum class Style { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6 };
    Style style = Style::EaseInOut;
    float time = 1.f;
    // Blend weight at progress t in 0..1.
    float Evaluate(float t) const;
};

class CameraBrain : public Component {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& o) : Component(o), _defaultBlend(o._defaultBlend) {}
    ~CameraBrain() override;

    const CameraBlendDefinition& defaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlendDefinition b) { _defaultBlend = b; }
    // Used for the next switch only, instead of the default.
    void SetNextBlend(CameraBlendDefinition b) {
        _nextBlend = b;
        _hasNextBlend = true;
    }

    VirtualCamera* activeVirtualCamera() const { return _live.Get(); }
    bool isBlending() const { return _blendDuration > 0.f && _blendElapsed < _blendDuration; }
    const CameraState& output() const { return _output; }

    // Picks the live camera and applies the output; the engine calls it each frame.
    void ManualUpdate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ENG_DESIGNER_ACCESS;
    void Apply();

    CameraBlendDefinition _defaultBlend;
    CameraBlendDefinition _nextBlend;
    bool _hasNextBlend = false;
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _from;
    CameraState _fromSnapshot;
    CameraBlendDefinition _blend;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    CameraState _output;
};

}  // namespace eng
