#pragma once
// The close-cafe question (pool 40110) the player opens at closing time. Its button is the only
// answer; the dialog stays up under the daily report until the scene reloads.
#include <functional>

#include "engine/core/Signal.h"

namespace cafe {

class IVQPfUIQueryCloseCafe {
public:
    virtual ~IVQPfUIQueryCloseCafe() = default;

    virtual eng::Callback<>& OnButtonCloseCafe() = 0;
    // Without onExit the dialog goes back to the pool at once; otherwise onExit is never called.
    // The pause flag has no effect: closing never freezes the cafe.
    virtual void ShowDialogBox(bool pauseTimer, bool withEffect,
                               std::function<void(IVQPfUIQueryCloseCafe*)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
