#pragma once
// What the player needs of the first-play look and walk dialogs: show one with the exit callback
// that reports the finished step. The player closes it through the pool item's DestroySelf, which
// runs that callback once.
#include <functional>

namespace cafe {

class IVQPfUITutorialDialogBase {
public:
    virtual ~IVQPfUITutorialDialogBase() = default;

    // False, showing nothing, without an exit callback.
    virtual bool ShowTutorial(bool withEffect, std::function<void()> onExit) = 0;
};

}  // namespace cafe
