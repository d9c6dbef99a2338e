#pragma once
// Walks the canvases and collects their graphics' draw items, effects and clip rectangles into
// a DrawList, canvases by ascending sort order and items in hierarchy order (back to front).
#include "engine/ui/DrawList.h"

namespace eng {

class DrawListBuilder {
public:
    // Rebuilds `out` in place, reusing its storage.
    static void Build(DrawList& out);
};

}  // namespace eng
