#pragma once
// What the director needs of the screen arrow pointing at the current task's target.

namespace cafe {

class IVQPfUITargetIndicator {
public:
    virtual ~IVQPfUITargetIndicator() = default;

    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
