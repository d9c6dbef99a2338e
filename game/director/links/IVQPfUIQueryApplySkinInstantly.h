#pragma once
// What the director needs of the query that offers to apply a won skin at once.

namespace cafe {

class IVQPfUIQueryApplySkinInstantly {
public:
    virtual ~IVQPfUIQueryApplySkinInstantly() = default;

    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
