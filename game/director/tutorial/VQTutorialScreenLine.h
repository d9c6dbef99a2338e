#pragma once
// The screen-line rule the checkout bubble and the direction line share: the end circle goes on
// the target's screen point, the line origin turns toward it, and the line's length is the
// distance between the two (anchored positions, so both must share a parent).
namespace eng {
class RectTransform;
}

namespace cafe {

class VQTutorialScreenLine {
public:
    // Places the end over `screenPoint` (x, y), turns the origin and returns the length.
    static float Aim(eng::RectTransform* origin, eng::RectTransform* end, float screenX, float screenY);
};

}  // namespace cafe
