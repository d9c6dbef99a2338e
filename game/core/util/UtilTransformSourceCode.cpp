/*
 * Runs a per-frame routine that turns the object toward its target and ends when it faces it or
 * the target is gone.
 */
#include "game/core/util/UtilTransformSourceCode.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

void UtilTransformSourceCode::TurnToLookAtTarget(eng::Transform* target) {
    StartRoutine(_TurnToLookAtTarget(eng::Ref<eng::Transform>(target)));
}

eng::Routine UtilTransformSourceCode::_TurnToLookAtTarget(eng::Ref<eng::Transform> target) {
    while (true) {
        // Resolved anew each frame, since the target may be destroyed during the wait.
        eng::Transform* t = target.Get();
        if (!t) co_return;
        eng::Vector3 d = t->position() - transform()->position();
        eng::Vector3 f = transform()->forward();
        // A near-zero length leaves no direction to turn to.
        if (eng::Math::Magnitude(d) * eng::Math::Magnitude(f) < 1e-15f) co_return;
        if (eng::Math::Angle(d, f) < 1.f) co_return;
        // Scaling by frame time keeps the speed steady: at 60 frames per second a step is 2/60,
        // about 0.033 radians.
        eng::Vector3 next =
            eng::Math::RotateTowards(f, d, kTurnRadiansPerSecond * eng::Time::deltaTime(), 0.f);
        transform()->SetRotation(eng::Math::LookRotation(next));
        co_await eng::NextFrame{};
    }
}

}  // namespace cafe
