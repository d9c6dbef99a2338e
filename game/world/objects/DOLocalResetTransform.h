#pragma once
// Takes a transform home to its parent's origin: shared by the interactables and the delivery
// bag, which is no interactable.
#include "engine/core/AnimationCurve.h"

namespace eng {
class Transform;
}

namespace cafe {

// Over `duration` after `delay`: the position back to zero along `yParabola` (added to the
// height) when `move`, the rotation back to none when `rotate`. Without effect both jump at once.
void DOLocalResetTransform(eng::Transform* t, float delay, float duration, bool move, bool rotate,
                           bool withEffect, const eng::AnimationCurve* yParabola);

}  // namespace cafe
