#pragma once
// Clips the children of its object to the object's rectangle, for drawing and for hits. The
// graphic on the mask object itself is drawn only when `showMaskGraphic` is on.
#include "engine/core/Component.h"

namespace eng {

class Mask : public Component {
public:
    bool showMaskGraphic() const { return _showGraphic; }
    void SetShowMaskGraphic(bool v) { _showGraphic = v; }

private:
    bool _showGraphic = true;
};

}  // namespace eng
