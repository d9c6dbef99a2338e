#pragma once
// The clock every keyframed transform animator runs on: a start delay, then a sequence of
// segments played forward, and with ping-pong also reversed on the way back. It only keeps the
// place in the sequence; each animator turns that place into its own value. No allocation.
#include <algorithm>

namespace cafe {

class ObstacleSegmentClock {
public:
    // What one advance did.
    struct Step {
        bool running = false;   // past the delay with a segment current: evaluate it
        bool entered = false;   // a segment became current this frame (the first one or the next)
        int left = -1;          // the segment that ended this frame
        bool leftForward = true;
        bool wrapped = false;   // the sequence came back to segment 0
    };

    int CurrentIndex() const { return _index; }
    bool CurrentDirection() const { return _forward; }
    float CurrentElapsed() const { return _elapsed; }
    float TimerElapsed() const { return _timer; }
    void SetTimerElapsed(float t) { _timer = t; }

    // Back to "not begun", forward, at time 0 in the segment; the delay timer stays.
    void Rewind() {
        _index = -1;
        _forward = true;
        _elapsed = 0;
    }

    // Advances by dt through `count` segments whose lengths `durationOf(i)` gives. A segment
    // ends when its time exceeds its length, or reaches it with `endsOnReach`; the sequence
    // moves on at most once a frame.
    template <class DurationOf>
    Step Advance(float dt, float delay, int count, bool pingPong, bool endsOnReach, DurationOf&& durationOf) {
        Step s;
        // The timer stops growing once the delay is over: it only ever compares with it.
        if (_timer < delay) _timer += dt;
        if (_timer < delay || count <= 0) return s;
        if (_index >= count) Rewind();  // segments were removed under it
        if (_index < 0) {
            _index = 0;
            _forward = true;
            _elapsed = 0;
            s.entered = true;
        }
        _elapsed += dt;
        const float length = durationOf(_index);
        if (_elapsed > length || (endsOnReach && _elapsed >= length)) {
            _elapsed -= std::max(length, 0.f);
            s.left = _index;
            s.leftForward = _forward;
            s.entered = true;
            if (!pingPong) {
                _forward = true;
                if (++_index >= count) {
                    _index = 0;
                    s.wrapped = true;
                }
            } else if (_forward) {
                if (_index + 1 < count)
                    ++_index;
                else
                    _forward = false;  // the last one again, reversed
            } else if (_index > 0) {
                --_index;
            } else {
                _forward = true;  // segment 0 again, forward
                s.wrapped = true;
            }
        }
        s.running = true;
        return s;
    }

    // Progress in the current segment; a length of 0 or less counts as the end.
    float Progress(float length, bool capped) const {
        if (length <= 0) return 1.f;
        const float t = _elapsed / length;
        return capped ? std::min(t, 1.f) : t;
    }

private:
    int _index = -1;
    bool _forward = true;
    float _elapsed = 0;
    float _timer = 0;
};

}  // namespace cafe
