#pragma once
// What the cafe world needs of a delivery rider.
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace cafe {

class IVQPfNPCDeliveryMan {
public:
    virtual ~IVQPfNPCDeliveryMan() = default;

    virtual void SetPosition(eng::Vector3 position) = 0;
    virtual void SetLookAt(eng::Vector3 point) = 0;
    virtual void SetAgentAvoidancePriority(int priority) = 0;
    // Without the delivery desk or its rider point nothing happens; otherwise the rider walks to
    // the desk's working point.
    virtual void StartWork(eng::Transform* spawnPoint, eng::Transform* homePoint) = 0;
    // Back to the pool at once when the service hub exists, else destroyed; both arguments ignored.
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
