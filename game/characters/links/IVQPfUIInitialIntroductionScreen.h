#pragma once
// The first-run welcome card (41102, created unpooled): closes on any press.
#include <functional>

namespace cafe {

class IVQPfUIInitialIntroductionScreen {
public:
    virtual ~IVQPfUIInitialIntroductionScreen() = default;

    // onExit runs once, when the card leaves; the card then destroys itself.
    virtual void ShowScreen(std::function<void()> onExit) = 0;
};

}  // namespace cafe
