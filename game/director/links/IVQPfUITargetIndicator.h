#pragma once
// What the director needs of the screen arrow pointing at the current task's target.
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfUITargetIndicator {
public:
    virtual ~IVQPfUITargetIndicator() = default;

    virtual void SetTarget(eng::Transform* target) = 0;
    virtual void SetTargetOffset(eng::Vector3 offset) = 0;
    // Shows or hides the arrow at once, without its effect.
    virtual void ShowIndicator(bool show) = 0;
    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
