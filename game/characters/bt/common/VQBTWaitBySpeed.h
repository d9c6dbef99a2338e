#pragma once
// Waits a while, faster with a higher time speed; paused time does not count.
#include "engine/bt/Action.h"
#include "engine/bt/FieldBinder.h"
#include "game/characters/bt/common/VQSharedTypes.h"

namespace cafe {

class VQBTWaitBySpeed : public eng::bt::Action {
public:
    static void DescribeFields(eng::bt::FieldBinder<VQBTWaitBySpeed>& f);
    void OnStart() override;
    eng::bt::TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;
    void OnReset() override;
    eng::bt::SharedFloat waitTime{1.f};
    eng::bt::SharedBool randomWait{false};
    eng::bt::SharedFloat randomWaitMin{1.f};
    eng::bt::SharedFloat randomWaitMax{1.f};
    eng::bt::SharedFloat TimeSpeed{1.f};

private:
    float _startTime = 0;
    float _pauseTime = 0;
    float _elapsedTime = 0;
    float _waitDuration = 0;
};

}  // namespace cafe
