#pragma once
// The tap-hand hint widget (pool item 58003, created unpooled). Destroying its object removes it
// without raising OnExit.
#include "engine/core/Signal.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfUITutorialTap {
public:
    virtual ~IVQPfUITutorialTap() = default;

    // Default true: it removes itself at the next touch.
    virtual void SetDestroyOnMouseTouch(bool value) = 0;
    // Default true: the target is a world object whose screen position the hand follows.
    virtual void SetIsTargetInWorld(bool value) = 0;
    virtual void SetTapTarget(eng::Transform* target) = 0;
    // Raised when the widget destroys itself.
    virtual eng::Callback<>& OnExit() = 0;
    virtual void StartTutorial(float delay) = 0;
    virtual void ShowTutorial(bool bShow) = 0;
};

}  // namespace cafe
