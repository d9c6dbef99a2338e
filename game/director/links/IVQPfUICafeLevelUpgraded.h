#pragma once
// What the director needs of the cafe level-up screen.
#include <functional>

namespace cafe {

class IVQPfUICafeLevelUpgraded {
public:
    virtual ~IVQPfUICafeLevelUpgraded() = default;

    // Shows the new level, the reward already credited and what the level unlocks. Without
    // onExit the screen is destroyed at once; otherwise OK calls onExit, then destroys it.
    virtual void ShowDialogBox(int cafeLevel, float rewardMoney, bool pauseTimer, bool withEffect,
                               std::function<void(IVQPfUICafeLevelUpgraded*)> onExit) = 0;
    // Goes back to the pool, or is destroyed, after the delay and its closing effect.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
