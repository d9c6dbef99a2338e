#pragma once
// Turns its object by a rate per segment (degrees a second about x, y, z), adding each finished
// segment's turn to the angle it started from: without ping-pong the turn goes on in one
// direction (a wheel, a blade), with it the object swings back and forth. `Speed` scales the
// animator's time, its start delay included; 0 freezes it where it stands.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/hub/ObstacleSegmentClock.h"

namespace cafe {

class ObstacleRotationByOffset : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct RotationKeyOffset {
        eng::Vector3 rotationAnglePerSecond{0};
        float duration = 0;
        eng::AnimationCurve pattern = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };

    void StartRotation() { _started = true; }
    // Stops where it stands; a start goes on from there.
    void StopRotation() { _started = false; }
    bool IsPlaying() const { return _started; }
    // The next frame begins again from the object's current angles.
    void ResetRotation();
    // One pass through the segments (there and back with ping-pong), without `Speed`.
    float GetDurationForOneTime() const;
    float Speed() const { return _speed; }
    // Negative speeds count as 0: time never runs backwards here.
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

    int RotationTimes() const { return _rotationTimes; }
    const std::vector<RotationKeyOffset>& RotationFrame() const { return _rotationFrame; }

protected:
    void Start() override;
    void Update() override;

private:
    eng::Vector3 _CurrentAngles() const;
    void _Enter(int index, bool forward);

    bool _autoStart = false;
    bool _useUnscaledTime = false;
    float _rotationFrameDelayTime = 0;
    bool _rotationFrameIsPingPongLoop = true;
    std::vector<RotationKeyOffset> _rotationFrame;
    float _speed = 1;
    bool _rotateOnce = false;
    bool _rotateInWorldSpace = false;

    ObstacleSegmentClock _clock;  // index, direction, time in the segment, delay timer
    eng::Vector3 _rotationFrameCurrentStartAngle{0};
    eng::Vector3 _rotationFrameCurrentEndAngle{0};
    eng::Vector3 _rotationFrameLastAngle{0};
    int _rotationTimes = 0;
    bool _started = false;
};

}  // namespace cafe
