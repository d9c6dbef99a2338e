#pragma once
// What the director needs of the cafe level-up screen.

namespace cafe {

class IVQPfUICafeLevelUpgraded {
public:
    virtual ~IVQPfUICafeLevelUpgraded() = default;

    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
