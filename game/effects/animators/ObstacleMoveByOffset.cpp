/*
 * Turns the designer's offsets into absolute from/to segments once in Awake, then writes an
 * interpolated local position each frame. Update lets _clock pick the segment and direction,
 * stores that segment's ends when it is entered, and blends between them. Lengths come from _frame
 * but curves from _frameOffset, so the two lists must stay aligned by index.
 */
#include "game/effects/animators/ObstacleMoveByOffset.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

void ObstacleMoveByOffset::Awake() {
    if (!_frameOffset.empty()) {
        _frame.clear();
        eng::Vector3 at = transform()->localPosition();
        // Each segment starts where the one before ended: from x = 1, offsets +2 and -3 give 1 to
        // 3, then 3 to 0.
        for (const MovingFrameKeyOffset& o : _frameOffset) {
            ObstacleMoveBetweenTwoPoint::MovingFrameKey k;
            k.from = at;
            k.to = at + o.offset;
            k.duration = o.duration;
            // k.pattern keeps its default here, because Update reads the curve from _frameOffset.
            _frame.push_back(k);
            at = k.to;
        }
    }
    if (_beginAtAwake) StartMove();
}

// Leaves _started and the transform alone. The zeroed ends are placeholders that Update replaces
// when a step reports entered.
void ObstacleMoveByOffset::ResetMove() {
    _clock.Rewind();
    _startPosition = eng::Vector3{0};
    _endPosition = eng::Vector3{0};
}

void ObstacleMoveByOffset::Update() {
    if (!_started) return;
    const float dt = _useUnscaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
    // Both lists are built together; a shorter edited list leaves the rest still.
    const int count = int(std::min(_frame.size(), _frameOffset.size()));
    const ObstacleSegmentClock::Step step = _clock.Advance(dt, _delayTime, count, _isPingPongLoop, false,
                                                           [this](int i) { return _frame[size_t(i)].duration; });
    if (!step.running) return;
    const size_t i = size_t(_clock.CurrentIndex());
    const ObstacleMoveBetweenTwoPoint::MovingFrameKey& k = _frame[i];
    if (step.entered) {
        const bool forward = _clock.CurrentDirection();
        // Swapping the ends for backward travel spares the blend below a direction case: a segment
        // from 1 to 3 is then travelled from 3 to 1.
        _startPosition = forward ? k.from : k.to;
        _endPosition = forward ? k.to : k.from;
    }
    // The clamp cuts curve overshoot, so a value of 1.2 counts as 1 and the object stays between
    // the two ends.
    const float v = eng::Math::Clamp01(_frameOffset[i].pattern.Evaluate(_clock.Progress(k.duration, true)));
    // The extra offset is added after the blend, so it shifts the whole path without changing the
    // segments.
    transform()->SetLocalPosition(_startPosition + (_endPosition - _startPosition) * v + _initialLocalPositionOffset);
}

}  // namespace cafe
