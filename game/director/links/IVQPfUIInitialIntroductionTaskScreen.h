#pragma once
// What the director needs of the first-run card that points at the next-task panel.
#include <functional>

#include "engine/core/Math.h"

namespace cafe {

class IVQPfUIInitialIntroductionTaskScreen {
public:
    virtual ~IVQPfUIInitialIntroductionTaskScreen() = default;

    // The panel's position is in screen pixels. Without onExit the card exits at once.
    virtual void ShowScreen(eng::Vector3 nextTaskPosition, std::function<void()> onExit) = 0;
};

}  // namespace cafe
