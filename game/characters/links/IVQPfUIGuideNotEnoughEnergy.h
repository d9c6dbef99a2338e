#pragma once
// The not-enough-energy guide (pool 40123): states the reason and offers the bank page.
#include <functional>
#include <string>

namespace cafe {

class IVQPfUIGuideNotEnoughEnergy {
public:
    virtual ~IVQPfUIGuideNotEnoughEnergy() = default;

    virtual void SetReasonText(const std::string& text) = 0;
    // onExit(true) when the player chose the bank, false when the guide was closed.
    virtual void ShowDialogBox(bool pauseTimer, bool withEffect, std::function<void(bool)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
