#pragma once
// Hit tests of screen points against every ray-cast target of the screen-space canvases, in
// front-to-back order (the reverse of drawing), honouring masks. Allocates nothing once its
// scratch lists have grown.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class UIRaycaster {
public:
    // Clears `out` and fills it with every hit, top-most first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    // True when any UI ray-cast target is under the point.
    static bool IsPointOverUI(Vector2 screenPoint);
};

}  // namespace eng
