#pragma once
// The UI's place in the frame. In Phase::Input (after the input layer) the current event system
// routes the frame's pointer events; in Phase::Render (order kLayoutOrder) the canvases are
// fitted to the screen and pending layouts rebuilt. The draw list is built on demand, once a
// frame: a renderer calls `drawList()` from a Render hook with an order above kDrawListOrder.
#include "engine/ui/DrawList.h"

namespace eng {

class UISystem {
public:
    static constexpr int kEventOrder = -900;  // Phase::Input, after Input::kHookOrder
    static constexpr int kLayoutOrder = 0;
    static constexpr int kDrawListOrder = 100;

    static void EnsureHooked();
    // Canvases fitted and pending layouts rebuilt.
    // Hit tests and drawing call it; the fitting and checks run once a frame.
    static void Prepare(bool force = false);
    // This frame's draw list, built on the first call of the frame.
    static const DrawList& drawList();
    // Builds the draw list now, whatever was built earlier in the frame.
    static const DrawList& BuildDrawList();
};

}  // namespace eng
