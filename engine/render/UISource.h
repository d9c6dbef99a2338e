#pragma once
// Where the renderer gets the frame's UI draw list. The UI toolkit registers its own builder with
// SetProvider; until one is registered, a plain collector walks the enabled canvases (sorted by
// their sort order), asks each graphic for its items, turns masks into clip rectangles and draws
// particle systems under a canvas as UI quads (canvas units, so sizes are pixels on screen).
#include <functional>

#include "engine/ui/DrawList.h"

namespace eng {

class UISource {
public:
    static void SetProvider(std::function<void(DrawList&)> provider);
    // Fills `out` for this frame (cleared first).
    static void Collect(DrawList& out);
    // The plain collector, always available.
    static void CollectCanvases(DrawList& out);
};

}  // namespace eng
