/*
 * Turns the place reported by the segment clock into an angle between a start and an end angle,
 * once per frame. Both come from a base angle that moves on by a whole segment's turn whenever a
 * segment ends. The base is read from the transform only when the clock begins, so a rotation set
 * elsewhere during play is overwritten.
 */
#include "game/core/hub/ObstacleRotationByOffset.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {
namespace {

// fmod keeps the sign, so -30 stays -30 and becomes 330 here. A tiny negative plus 360 can round
// to 360 itself, which the last line turns into 0.
float Wrap360(float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    return a >= 360.f ? 0.f : a;
}

eng::Vector3 Wrap360(eng::Vector3 v) { return {Wrap360(v.x), Wrap360(v.y), Wrap360(v.z)}; }

}  // namespace

void ObstacleRotationByOffset::Start() {
    if (_autoStart) StartRotation();
}

eng::Vector3 ObstacleRotationByOffset::_CurrentAngles() const {
    return _rotateInWorldSpace ? transform()->eulerAngles() : transform()->localEulerAngles();
}

void ObstacleRotationByOffset::ResetRotation() {
    // With the clock rewound, the next running Update reads the base angle from the transform
    // again.
    _clock.Rewind();
    _rotationFrameCurrentStartAngle = eng::Vector3{0};
    _rotationFrameCurrentEndAngle = eng::Vector3{0};
}

float ObstacleRotationByOffset::GetDurationForOneTime() const {
    float sum = 0;
    for (const RotationKeyOffset& k : _rotationFrame)
        sum += k.duration;
    return _rotationFrameIsPingPongLoop ? sum * 2 : sum;
}

void ObstacleRotationByOffset::_Enter(int index, bool forward) {
    const RotationKeyOffset& k = _rotationFrame[size_t(index)];
    // At 90 degrees a second for 2 seconds the turn is 180. The end stays unwrapped, so going from
    // 350 to 530 covers the full turn in the right direction.
    const eng::Vector3 turn = k.rotationAnglePerSecond * k.duration;
    _rotationFrameCurrentStartAngle = _rotationFrameLastAngle;
    _rotationFrameCurrentEndAngle = forward ? _rotationFrameLastAngle + turn : _rotationFrameLastAngle - turn;
}

void ObstacleRotationByOffset::Update() {
    if (!_started) return;
    if (_rotateOnce && _rotationTimes > 0) {
        _started = false;
        return;
    }
    const float dt = (_useUnscaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime()) * _speed;
    // Has to be read before Advance, which sets the index to 0 on the first running frame.
    const bool begun = _clock.CurrentIndex() >= 0;
    const ObstacleSegmentClock::Step step =
        _clock.Advance(dt, _rotationFrameDelayTime, int(_rotationFrame.size()), _rotationFrameIsPingPongLoop,
                       true, [this](int i) { return _rotationFrame[size_t(i)].duration; });
    if (!step.running) return;
    if (!begun) {
        _rotationFrameLastAngle = _CurrentAngles();
        _Enter(0, true);
    }
    // The clock already points at the next segment, so the ended one is looked up through
    // step.left. Adding its full turn, not the last drawn angle, keeps frame timing from building
    // up error.
    if (step.left >= 0) {
        const RotationKeyOffset& done = _rotationFrame[size_t(step.left)];
        const eng::Vector3 turn = done.rotationAnglePerSecond * done.duration;
        // Kept within a turn so a wheel that rolls all day keeps its precision.
        _rotationFrameLastAngle = Wrap360(step.leftForward ? _rotationFrameLastAngle + turn
                                                           : _rotationFrameLastAngle - turn);
        _Enter(_clock.CurrentIndex(), _clock.CurrentDirection());
        if (step.wrapped) ++_rotationTimes;
    }
    const RotationKeyOffset& k = _rotationFrame[size_t(_clock.CurrentIndex())];
    // Progress is uncapped and a long frame can push it past 1; the clamp also holds a curve that
    // overshoots within the segment's two angles.
    const float v = eng::Math::Clamp01(k.pattern.Evaluate(_clock.Progress(k.duration, false)));
    const eng::Vector3 angles = Wrap360(_rotationFrameCurrentStartAngle +
                                        (_rotationFrameCurrentEndAngle - _rotationFrameCurrentStartAngle) * v);
    if (_rotateInWorldSpace)
        transform()->SetEulerAngles(angles);
    else
        transform()->SetLocalEulerAngles(angles);
}

}  // namespace cafe
