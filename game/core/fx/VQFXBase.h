#pragma once
// A small effect on a widget's own object that a button starts on every press. The effects
// subsystem adds more kinds; the widget kit only starts and resets them.
#include "engine/core/Component.h"

namespace cafe {

class VQFXBase : public eng::Component {
public:
    // Starts the effect; returns how long it lasts in seconds.
    virtual float StartFX() { return 0.f; }
    // Stops it and puts the object back as it was.
    virtual void ResetFX() {}
};

}  // namespace cafe
