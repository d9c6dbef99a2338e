#pragma once
// The first-run task introduction (41103, created unpooled): types its text, then on a press
// flies its copy of the next-task panel to the HUD's panel and leaves.
#include <functional>

#include "engine/core/Math.h"

namespace cafe {

class IVQPfUIInitialIntroductionTaskScreen {
public:
    virtual ~IVQPfUIInitialIntroductionTaskScreen() = default;

    // posUINextTask: the HUD panel's position in screen pixels. onExit runs once.
    virtual void ShowScreen(eng::Vector3 posUINextTask, std::function<void()> onExit) = 0;
};

}  // namespace cafe
