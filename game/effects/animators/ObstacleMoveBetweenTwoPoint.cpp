/*
 * Moves its object in local space through a list of from-to segments on game time. The clock
 * decides which segment is active and in which direction, and the update places the object between
 * the two ends by the segment's curve, plus a fixed offset. Other code can ask for the current
 * segment's progress.
 */
#include "game/effects/animators/ObstacleMoveBetweenTwoPoint.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

void ObstacleMoveBetweenTwoPoint::Awake() {
    if (_startAtAwake) StartMove();
}

void ObstacleMoveBetweenTwoPoint::ClearFrames() {
    _frame.clear();
    _clock.Rewind();
}

// Points into the vector, so the result must not be kept across a change to the list. An index
// outside it gives null.
const ObstacleMoveBetweenTwoPoint::MovingFrameKey* ObstacleMoveBetweenTwoPoint::GetFrame(int index) const {
    return index >= 0 && index < GetFrameCount() ? &_frame[size_t(index)] : nullptr;
}

bool ObstacleMoveBetweenTwoPoint::RemoveFrameKey(int index) {
    if (index < 0 || index >= GetFrameCount()) return false;
    _frame.erase(_frame.begin() + index);
    return true;
}

// Measured from the segment's own start, so on the way back it falls from 1 to 0. From (0, 0, 0)
// to (4, 0, 0), an object at x = 1 gives 0.25.
float ObstacleMoveBetweenTwoPoint::GetPositionInFrame() const {
    const MovingFrameKey* k = GetFrame(_clock.CurrentIndex());
    if (!k) return 0;
    const float length = eng::Math::Distance(k->from, k->to);
    // Both ends are the same point, so this counts as complete and avoids dividing by zero.
    if (length <= 0) return 1;
    return std::min(eng::Math::Distance(transform()->localPosition(), k->from) / length, 1.f);
}

void ObstacleMoveBetweenTwoPoint::Update() {
    if (!_started) return;
    const ObstacleSegmentClock::Step step =
        _clock.Advance(eng::Time::deltaTime(), _delayTime, GetFrameCount(), _isPingPongLoop, false,
                       [this](int i) { return _frame[size_t(i)].duration; });
    if (!step.running) return;
    const MovingFrameKey& k = _frame[size_t(_clock.CurrentIndex())];
    if (step.entered) {
        const bool forward = _clock.CurrentDirection();
        _startPosition = forward ? k.from : k.to;
        _endPosition = forward ? k.to : k.from;
    }
    // The clamp cuts off a curve that goes beyond 0 to 1, so the object never passes either end.
    const float v = eng::Math::Clamp01(k.pattern.Evaluate(_clock.Progress(k.duration, true)));
    transform()->SetLocalPosition(_startPosition + (_endPosition - _startPosition) * v + _initialLocalPositionOffset);
}

}  // namespace cafe
