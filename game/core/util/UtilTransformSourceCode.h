#pragma once
// Turns its object toward a target at a bounded speed, one step per frame.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace cafe {

class UtilTransformSourceCode : public eng::Component {
public:
    // About 115 degrees per second.
    static constexpr float kTurnRadiansPerSecond = 2.f;

    // Each call starts its own routine; they run side by side until each faces its target.
    void TurnToLookAtTarget(eng::Transform* target);

private:
    eng::Routine _TurnToLookAtTarget(eng::Ref<eng::Transform> target);
};

}  // namespace cafe
