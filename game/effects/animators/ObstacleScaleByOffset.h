#pragma once
// Scales its object by designer-given offsets in turn (a pulse, a breath), each with its own
// length and ease curve; the segments are built once at creation from the object's scale.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/hub/ObstacleSegmentClock.h"

namespace cafe {

class ObstacleScaleByOffset : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct ScaleFrameKeyOffset {
        eng::Vector3 offset{0.1f};
        float duration = 1;
        eng::AnimationCurve pattern = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };
    struct ScalingFrameKey {
        eng::Vector3 from{0};
        eng::Vector3 to{0};
        float duration = 1;
    };

    void StartScale() { _started = true; }
    void PauseScale() { _started = false; }
    void ResumeScale() { _started = true; }
    // Snaps back to the first segment's start and stops.
    void StopScale();
    // Snaps back and waits the start delay again, still running.
    void ResetScale();

    bool IsPlaying() const { return _started; }
    const std::vector<ScalingFrameKey>& Frames() const { return _frame; }

protected:
    void Awake() override;
    void Update() override;

private:
    void _Rewind();
    void _Apply(float progress);

    bool _beginAtAwake = true;
    bool _useUnscaledTime = false;
    float _delayTime = 0;
    bool _isPingPongLoop = true;
    std::vector<ScaleFrameKeyOffset> _frameOffset;

    std::vector<ScalingFrameKey> _frame;
    ObstacleSegmentClock _clock;
    eng::Vector3 _startScale{0};
    eng::Vector3 _endScale{1};
    bool _started = false;
};

}  // namespace cafe
