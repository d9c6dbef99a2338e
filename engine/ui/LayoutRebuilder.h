#pragma once
// Layout is rebuilt only when marked dirty: text and sprite changes, size changes, children
// coming and going. Marks queue the topmost layout root above the changed rectangle; the queue
// is rebuilt before hit tests and before drawing, or at once on request.
#include <cstdint>
#include <vector>

namespace eng {

class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rt);
    // Rebuilds this rectangle's subtree now: sizes bottom-up, then placement top-down, width
    // before height.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    static void RebuildPending();
    static bool HasPending();
    static bool IsRebuilding();
    // Rebuilds run since start (tests of "only when dirty").
    static uint64_t rebuildCount();
};

}  // namespace eng
