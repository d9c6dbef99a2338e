#pragma once
// A tap detector on a 3D object: while enabled, a finished tap on a collider raises its one slot.
#include "engine/core/Signal.h"

namespace eng {
class Collider;
}

namespace cafe {

class IVQInputHandler3DClick {
public:
    virtual ~IVQInputHandler3DClick() = default;

    // Off at creation.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool GetEnabled() const = 0;
    // Raised with the tapped collider; a new registration replaces the old one.
    virtual eng::Callback<eng::Collider*>& OnClickObject() = 0;
};

}  // namespace cafe
