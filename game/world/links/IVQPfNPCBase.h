#pragma once
// What the cafe world needs of every non-player character. Implementers inherit it virtually.
#include <cstdint>

namespace cafe {

class IVQPfNPCBase {
public:
    virtual ~IVQPfNPCBase() = default;

    // Set by the spawner from the cafe's customer ID counter.
    virtual uint64_t ID() const = 0;
    virtual void SetID(uint64_t id) = 0;
    // With both 0 the character goes back to the pool at once (or is destroyed when it was not
    // pooled); otherwise it shrinks away over the effect duration after the delay.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
