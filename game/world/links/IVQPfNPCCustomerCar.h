#pragma once
// What the cafe world needs of a drive-through car (a kind of customer on a spline path).
#include "game/world/links/IVQPfNPCCustomer.h"

namespace eng {
class SplinePath;
}

namespace cafe {

class IVQPfNPCCustomerCar : public virtual IVQPfNPCCustomer {
public:
    // Stores the path and the stopping distance; the end distance becomes the path length - 0.1.
    virtual void SetDrivingPath(eng::SplinePath* path, float stoppingDistanceToDesk) = 0;
    // Distance moved along the path so far.
    virtual float CurrentMovedDistance() const = 0;
};

}  // namespace cafe
