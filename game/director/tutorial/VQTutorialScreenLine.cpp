/*
 * Points a line at a screen position by moving its end, turning its origin and measuring the gap.
 */
#include "game/director/tutorial/VQTutorialScreenLine.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace cafe {

float VQTutorialScreenLine::Aim(eng::RectTransform* origin, eng::RectTransform* end, float screenX, float screenY) {
    // Must come first, since both the angle and the length read the end's new position. From (100,
    // 100) to (200, 200) the angle is 45 degrees.
    end->SetPosition(eng::Vector3{screenX, screenY, 0.f});
    const eng::Vector3 from = origin->position();
    const eng::Vector3 to = end->position();
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * eng::Math::Rad2Deg;
    origin->SetEulerAngles(eng::Vector3{0.f, 0.f, degrees});
    return glm::distance(origin->anchoredPosition(), end->anchoredPosition());
}

}  // namespace cafe
