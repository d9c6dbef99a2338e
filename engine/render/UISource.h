#pragma once
// Where the renderer gets the frame's UI draw list. Without a provider it is the UI toolkit's
// own builder (layout brought up to date first), taught to draw particle systems under a canvas
// as UI quads (canvas units, so sizes are pixels on screen). SetProvider replaces it, for tools
// that draw something else.
#include <functional>

#include "engine/ui/DrawList.h"

namespace eng {

class UISource {
public:
    static void SetProvider(std::function<void(DrawList&)> provider);
    // Fills `out` for this frame (cleared first).
    static void Collect(DrawList& out);
    // The toolkit's draw list, whatever provider is set.
    static void CollectCanvases(DrawList& out);
};

}  // namespace eng
