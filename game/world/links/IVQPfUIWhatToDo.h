#pragma once
// The what-to-do hint banner, a scene singleton; the banner fills the slot behind HasInstance.
#include <string>

#include "engine/core/Object.h"

namespace cafe {

class IVQPfUIWhatToDo {
public:
    virtual ~IVQPfUIWhatToDo() = default;

    // Shows the text and schedules its fade-out.
    virtual void ShowWhatToDo(const std::string& text) = 0;

    // The banner registers itself here while it exists (the implementing object must be an
    // engine object); a destroyed banner reads as absent.
    static void SetInstance(IVQPfUIWhatToDo* banner) { _Slot() = banner; }
    static IVQPfUIWhatToDo* Instance() { return _Slot().Get(); }
    static bool HasInstance() { return _Slot().IsAlive(); }

private:
    static eng::Ref<IVQPfUIWhatToDo>& _Slot() {
        static eng::Ref<IVQPfUIWhatToDo> slot;
        return slot;
    }
};

}  // namespace cafe
