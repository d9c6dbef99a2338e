#pragma once
// What the director needs of the pointing hand over a HUD button.

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfUIHandClick {
public:
    virtual ~IVQPfUIHandClick() = default;

    // Follows the target and pulses on it until returned.
    virtual void StartHandClick(eng::Transform* target) = 0;
    // Mirrors the hand so that it points from the other side.
    virtual void SetFlip(bool flip) = 0;
    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
