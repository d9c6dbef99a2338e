/*
 * Animates local scale through a chain of segments built once in Awake from additive offsets.
 * Update advances _clock, stores the current segment's ends on entry and has _Apply blend them
 * with the curve from _frameOffset. Stopping and resetting share _Rewind, which also puts the
 * scale back to the first segment's start.
 */
#include "game/effects/animators/ObstacleScaleByOffset.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

void ObstacleScaleByOffset::Awake() {
    if (!_frameOffset.empty()) {
        _frame.clear();
        eng::Vector3 at = transform()->localScale();
        // Offsets add to the running scale and do not multiply it: from 1, offsets +0.1 and -0.1
        // give 1 to 1.1, then 1.1 to 1.
        for (const ScaleFrameKeyOffset& o : _frameOffset) {
            _frame.push_back({at, at + o.offset, o.duration});
            at += o.offset;
        }
    }
    if (_beginAtAwake) StartScale();
}

// Expects _startScale and _endScale to belong to the clock's current segment, so Update must store
// them before calling this.
void ObstacleScaleByOffset::_Apply(float progress) {
    const size_t i = size_t(_clock.CurrentIndex());
    const float v = eng::Math::Clamp01(_frameOffset[i].pattern.Evaluate(progress));
    transform()->SetLocalScale(_startScale + (_endScale - _startScale) * v);
}

void ObstacleScaleByOffset::_Rewind() {
    _clock.Rewind();
    _clock.SetTimerElapsed(0);
    // Without segments only the clock is rewound and the scale stays as it is.
    if (_frame.empty() || _frameOffset.empty()) return;
    // Segment 0 once at its start, as if the delay were over.
    _startScale = _frame[0].from;
    _endScale = _frame[0].to;
    // The curve is evaluated even at 0 because it need not start at 0: a first value of 0.5 puts
    // the scale halfway between the ends.
    const float v = eng::Math::Clamp01(_frameOffset[0].pattern.Evaluate(0));
    transform()->SetLocalScale(_startScale + (_endScale - _startScale) * v);
}

void ObstacleScaleByOffset::StopScale() {
    _Rewind();
    _started = false;
}

// Leaves _started unchanged, so a paused effect snaps back but stays paused.
void ObstacleScaleByOffset::ResetScale() { _Rewind(); }

void ObstacleScaleByOffset::Update() {
    if (!_started) return;
    const float dt = _useUnscaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    const int count = int(std::min(_frame.size(), _frameOffset.size()));
    const ObstacleSegmentClock::Step step = _clock.Advance(dt, _delayTime, count, _isPingPongLoop, false,
                                                           [this](int i) { return _frame[size_t(i)].duration; });
    if (!step.running) return;
    const ScalingFrameKey& k = _frame[size_t(_clock.CurrentIndex())];
    if (step.entered) {
        const bool forward = _clock.CurrentDirection();
        // On the way back the ends trade places, so _Apply works the same in both directions.
        _startScale = forward ? k.from : k.to;
        _endScale = forward ? k.to : k.from;
    }
    _Apply(_clock.Progress(k.duration, true));
}

}  // namespace cafe
