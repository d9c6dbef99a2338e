#pragma once
// What the director needs of the pointing hand over a HUD button.

namespace cafe {

class IVQPfUIHandClick {
public:
    virtual ~IVQPfUIHandClick() = default;

    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
