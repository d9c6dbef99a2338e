#pragma once
// Waits `waitTime` seconds of game time, or a random span between `randomWaitMin` and
// `randomWaitMax` with `randomWait`. Time spent paused does not count.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"

namespace eng::bt {

class Wait : public Action {
public:
    static void DescribeFields(FieldBinder<Wait>& f);

    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;

    SharedFloat waitTime{1.f};
    SharedBool randomWait{false};
    SharedFloat randomWaitMin{1.f};
    SharedFloat randomWaitMax{1.f};

private:
    float _startTime = 0.f;
    float _pauseTime = 0.f;
    float _duration = 0.f;
};

}  // namespace eng::bt
