#pragma once
// What the director needs of the first-run introduction card.
#include <functional>

namespace cafe {

class IVQPfUIInitialIntroductionScreen {
public:
    virtual ~IVQPfUIInitialIntroductionScreen() = default;

    // Without onExit the card exits at once; otherwise onExit runs when the player closes it.
    virtual void ShowScreen(std::function<void()> onExit) = 0;
};

}  // namespace cafe
