#pragma once
// A hand moving through a list of screen moves on real time, a few passes, then switched off.
#include <vector>

#include "game/director/tutorial/VQTutorialBase.h"

namespace cafe {

class VQPfUITutorialMoveHandMultiplePoint : public VQTutorialBase {
    ENG_DESIGNER_ACCESS;

public:
    // From and to in fractions of the screen (0..1 on each axis).
    struct HandMovement {
        eng::Vector2 from{0};
        eng::Vector2 to{0};
    };

    int FinishedIterationCount() const { return _finishedIterations; }

protected:
    void _MyStart() override;
    void _MyUpdate() override;

private:
    eng::Ref<eng::Transform> _moveRoot;
    std::vector<HandMovement> _movement;
    float _durationForEachMovement = 1.f;
    float _pauseTimeBetwwnEachMovement = 0.2f;
    float _pauseTimeBetweenIteration = 0.5f;
    int _iterationCount = 3;

    std::vector<HandMovement> _movementInPixels;
    size_t _currentMove = 0;
    bool _pausing = false;
    float _elapsed = 0.f;
    int _finishedIterations = 0;
};

}  // namespace cafe
