#pragma once
// Moves its object's local position by designer-given offsets in turn, each with its own length
// and ease curve; the segments are built once at creation from where the object stands.
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/hub/ObstacleSegmentClock.h"
#include "game/effects/animators/ObstacleMoveBetweenTwoPoint.h"

namespace cafe {

class ObstacleMoveByOffset : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct MovingFrameKeyOffset {
        eng::Vector3 offset{0};
        float duration = 1;
        eng::AnimationCurve pattern = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };

    void StartMove() { _started = true; }
    void PauseMove() { _started = false; }
    void ResumeMove() { _started = true; }
    void StopMove() { _started = false; }
    // Back to the first segment without moving the object.
    void ResetMove();

    bool IsPlaying() const { return _started; }
    const std::vector<ObstacleMoveBetweenTwoPoint::MovingFrameKey>& Frames() const { return _frame; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _beginAtAwake = true;
    bool _useUnscaledTime = false;
    float _delayTime = 0;
    bool _isPingPongLoop = true;
    std::vector<MovingFrameKeyOffset> _frameOffset;
    eng::Vector3 _initialLocalPositionOffset{0};

    std::vector<ObstacleMoveBetweenTwoPoint::MovingFrameKey> _frame;
    ObstacleSegmentClock _clock;
    eng::Vector3 _startPosition{0};
    eng::Vector3 _endPosition{0};
    bool _started = false;
};

}  // namespace cafe
