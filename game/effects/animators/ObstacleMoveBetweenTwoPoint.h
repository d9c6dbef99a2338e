#pragma once
// Moves its object's local position through designer-given segments (from, to, length, ease
// curve), in a loop or there and back with ping-pong. On game time.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/hub/ObstacleSegmentClock.h"

namespace cafe {

class ObstacleMoveBetweenTwoPoint : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct MovingFrameKey {
        eng::Vector3 from{0};
        eng::Vector3 to{0};
        float duration = 1;
        eng::AnimationCurve pattern = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };

    void StartMove() { _started = true; }
    void StopMove() { _started = false; }
    void PauseMove() { _started = false; }
    void AddFrame(const MovingFrameKey& frame) { _frame.push_back(frame); }
    void ClearFrames();
    // Null for an index outside the list.
    const MovingFrameKey* GetFrame(int index) const;
    int GetFrameCount() const { return int(_frame.size()); }
    bool RemoveFrameKey(int index);
    // How far along the current segment the object stands, 0..1; 0 before the first segment.
    float GetPositionInFrame() const;

    bool IsPlaying() const { return _started; }
    int CurrentFrameIndex() const { return _clock.CurrentIndex(); }
    bool CurrentDirection() const { return _clock.CurrentDirection(); }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _startAtAwake = true;
    float _delayTime = 0;
    bool _isPingPongLoop = true;
    std::vector<MovingFrameKey> _frame;
    eng::Vector3 _initialLocalPositionOffset{0};

    ObstacleSegmentClock _clock;
    eng::Vector3 _startPosition{0};
    eng::Vector3 _endPosition{0};
    bool _started = false;
};

}  // namespace cafe
