/*
 * Times a delay by polling the clock against a start time, with the duration chosen once in
 * OnStart so a random span stays fixed for the whole wait.
 */
#include "engine/bt/tasks/Wait.h"

#include "engine/core/Random.h"

namespace eng::bt {

void Wait::DescribeFields(FieldBinder<Wait>& f) {
    f.Field("waitTime", &Wait::waitTime);
    f.Field("randomWait", &Wait::randomWait);
    f.Field("randomWaitMin", &Wait::randomWaitMin);
    f.Field("randomWaitMax", &Wait::randomWaitMax);
}

void Wait::OnStart() {
    _startTime = Now();
    _duration = randomWait.GetValue() ? Random::Range(randomWaitMin.GetValue(), randomWaitMax.GetValue())
                                      : waitTime.GetValue();
}

TaskStatus Wait::OnUpdate() {
    return Now() - _startTime >= _duration ? TaskStatus::Success : TaskStatus::Running;
}

void Wait::OnPause(bool paused) {
    if (paused) {
        _pauseTime = Now();
    } else {
        // Shifting the start hides the pause: started at 10, paused at 12 and resumed at 20, the
        // start becomes 18 and 2 seconds have elapsed.
        _startTime += Now() - _pauseTime;
    }
}

}  // namespace eng::bt
