#pragma once
// What the director needs of the open not-enough-energy guide.

namespace cafe {

class IVQPfUIGuideNotEnoughEnergy {
public:
    virtual ~IVQPfUIGuideNotEnoughEnergy() = default;

    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
