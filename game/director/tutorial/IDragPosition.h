#pragma once
// An end of a drag-and-drop hint: something that reports its centre in the world.
#include "engine/core/Math.h"

namespace cafe {

class IDragPosition {
public:
    virtual ~IDragPosition() = default;
    virtual eng::Vector3 GetCenterPosition() const = 0;
};

}  // namespace cafe
